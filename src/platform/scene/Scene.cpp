/*
 * Holds a scene's object tree and takes its components from creation to removal. Tree changes lead
 * to refresh(), which compares each component's flags with its object's state and calls onCreate,
 * onActivate or onDeactivate; a Batch puts that off until a group of changes is complete. The run
 * methods then drive starts, fixed steps, frames and routines, and runRemovals() destroys what
 * remove() has queued. Hooks may change the tree, so the loops that call them walk handle
 * snapshots or indexes, and raw component pointers leave the call lists before their components
 * are destroyed.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {
// Lists an object's own components before its children's, inactive and removed ones included.
// Through handles, a component destroyed during the later walk reads as null.
void collectComponents(SceneObject& object, std::vector<Handle<Component>>& out) {
  for (const auto& component : object.components()) out.emplace_back(component.get());
  for (const auto& child : object.children()) collectComponents(*child, out);
}
}  // namespace

Scene::Scene(Engine& engine, std::string name, bool dormant)
    : engine_(&engine), name_(std::move(name)), dormant_(dormant) {}

Scene::~Scene() {
  // Set first so that an onRemove hook which adds objects or starts routines sets nothing new
  // going.
  destroying_ = true;
  routines_.stopEverything();
  std::vector<Handle<Component>> all;
  for (const auto& root : roots_) collectComponents(*root, all);
  for (const Handle<Component>& handle : all) {
    Component* component = handle.get();
    // A component that never got onCreate, as in a dormant scene, gets no onRemove either.
    if (component && component->created_) invoke(*component, "onRemove", [&] { component->onRemove(); });
  }
  // These hold raw component pointers, so they are emptied before the roots destroy the
  // components.
  frameCalls_.clear();
  fixedStepCalls_.clear();
  roots_.clear();
}

const Time& Scene::time() const { return engine_->time(); }
Services& Scene::services() const { return engine_->services(); }
Log& Scene::log() const { return engine_->log(); }

void Scene::reportFailure(Component& component, const char* hookName, const char* what) {
  log().error(component.typeName() + " on '" + component.object().name() + "' failed in " + hookName + ": " + what);
}

// --- building ------------------------------------------------------------------------

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  // Rises with each object created; inSceneOrder uses it to order siblings.
  ref.joined_ = ++lastJoin_;
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  // A child of a removed parent is born removed: its components stay inactive, and it is destroyed
  // along with the parent.
  if (parent && parent->removed_) ref.removed_ = true;
  return ref;
}

void Scene::componentAdded(Component& component) {
  if (batchDepth_ > 0) {
    batchRoots_.emplace_back(&component.object());
    return;
  }
  refreshComponent(component);
}

Scene::Batch::Batch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }

Scene::Batch::~Batch() { scene_.closeBatch(); }

void Scene::closeBatch() {
  // Batches nest, and the work waits for the outermost: going from 2 to 1 returns here, 1 to 0
  // goes on.
  if (--batchDepth_ > 0) return;
  std::vector<Handle<SceneObject>> touched = std::move(batchRoots_);
  batchRoots_.clear();
  // Every object and component of a spawn is noted as touched. One refresh of a subtree
  // covers it; anything a hook changes during it is refreshed there and then.
  std::uint64_t stamp = ++batchStamp_;
  // Looks for this batch's stamp on the object or an ancestor: with Gun refreshed and stamped, its
  // child Barrel is found covered one step up. A new number per batch makes old marks stale
  // without clearing them, and the captured copy stays fixed if a hook closes another batch.
  auto covered = [stamp](const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent_) {
      if (at->batchRefreshed_ == stamp) return true;
    }
    return false;
  };
  for (const Handle<SceneObject>& handle : touched) {
    SceneObject* object = handle.get();
    if (!object || covered(*object)) continue;
    object->batchRefreshed_ = stamp;
    refresh(*object);
  }
}

void Scene::wake() {
  if (!dormant_) return;
  dormant_ = false;
  std::vector<Handle<SceneObject>> roots;
  for (const auto& root : roots_) roots.emplace_back(root.get());
  for (const Handle<SceneObject>& handle : roots) {
    if (SceneObject* root = handle.get()) refresh(*root);
  }
}

void Scene::activationChanged(SceneObject& object) { refresh(object); }

void Scene::refresh(SceneObject& root) {
  // A dormant scene needs no note, as wake() refreshes all the roots.
  if (dormant_ || batchDepth_ > 0 || destroying_) {
    if (batchDepth_ > 0) batchRoots_.emplace_back(&root);
    return;
  }
  // Hooks may change the tree, so walk a snapshot and look at each component afresh.
  std::vector<Handle<Component>> components;
  collectComponents(root, components);
  for (const Handle<Component>& handle : components) {
    if (Component* component = handle.get()) refreshComponent(*component);
  }
}

// Brings one component in line with its object. Each flag is set before its hook is called, so a
// nested refresh from inside the hook does not call it again.
void Scene::refreshComponent(Component& component) {
  if (dormant_ || batchDepth_ > 0 || destroying_ || component.removedFromObject()) return;
  SceneObject& object = component.object();
  auto shouldBeActive = [&] { return !object.removed() && object.activeInHierarchy(); };
  if (shouldBeActive()) {
    // Creation waits until the object is first active in the hierarchy. From then on the component
    // is in the call lists, where callEach passes over it until it has started.
    if (!component.created_) {
      component.created_ = true;
      frameCalls_.push_back(&component);
      fixedStepCalls_.push_back(&component);
      pendingStart_.emplace_back(&component);
      invoke(component, "onCreate", [&] { component.onCreate(); });
    }
    // onCreate may have switched the object off, or a nested refresh may already have activated
    // the component, so both are asked again.
    if (!component.active_ && shouldBeActive()) {
      component.active_ = true;
      invoke(component, "onActivate", [&] { component.onActivate(); });
    }
  } else if (component.active_) {
    component.active_ = false;
    // Stopped routines are destroyed, not paused: activating the component again does not bring
    // them back.
    routines_.stopAll(component);
    // A removed object skips onDeactivate; its components get onRemove in runRemovals instead.
    if (!object.removed()) invoke(component, "onDeactivate", [&] { component.onDeactivate(); });
  }
}

void Scene::copyInto(const SceneObject& original, SceneObject* parent, RemapTable& table,
                     std::vector<Component*>& copies, SceneObject*& root) {
  SceneObject& copy = createObject(original.name(), parent);
  if (!root) root = &copy;
  copy.setTag(original.tag_);
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.setLocalPosition(original.transform_.localPosition());
  copy.transform_.setLocalRotation(original.transform_.localRotation());
  copy.transform_.setLocalScale(original.transform_.localScale());
  table.objects[&original] = &copy;
  batchRoots_.emplace_back(&copy);
  for (const auto& component : original.components()) {
    if (component->removedFromObject()) continue;
    std::unique_ptr<Component> clone = engine_->types().clone(*component);
    // A type that cannot be cloned costs the copy that one component: the table gets no entry for
    // it, and the rest is still copied.
    if (!clone) {
      log().error("cannot copy " + component->typeName() + " of '" + original.name() +
                  "': its type is not registered for copying");
      continue;
    }
    table.components[component.get()] = clone.get();
    copies.push_back(clone.get());
    copy.addComponent(std::move(clone));
  }
  for (const auto& child : original.children()) {
    if (!child->removed()) copyInto(*child, &copy, table, copies, root);
  }
}

// Works in two passes: a field may refer to an object copied later, so references are remapped
// once the table holds the whole tree. The batch closes on return, which puts the first hooks
// after the remapping; an enclosing batch delays them further.
SceneObject& Scene::spawn(const SceneObject& original, SceneObject* parent) {
  Batch batch(*this);
  RemapTable table;
  std::vector<Component*> copies;
  SceneObject* root = nullptr;
  copyInto(original, parent, table, copies, root);
  for (Component* copy : copies) {
    if (!copy->typeInfo()) continue;
    for (const FieldInfo& field : copy->typeInfo()->fields) {
      if (field.reference) field.remap(*copy, table);
    }
  }
  return *root;
}

SceneObject& Scene::spawn(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
  // This outer batch keeps the count at 1 when the inner spawn closes its own, so onCreate already
  // sees the final position and rotation.
  Batch batch(*this);
  SceneObject& root = spawn(original, parent);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  return root;
}

// Marks the object at once but leaves the destruction to runRemovals, so a hook that removes its
// own object can still finish.
void Scene::remove(SceneObject& object) {
  if (object.removed_) return;
  object.markRemoved();
  removeQueue_.emplace_back(&object);
}

void Scene::remove(SceneObject& object, float delaySeconds) {
  if (object.removed_) return;
  // A negative delay counts as 0, and even that waits for the next runRemovals. Asked at 12 with a
  // delay of 2.5, the object is due at 14.5.
  delayed_.push_back({Handle<SceneObject>(&object), time().sinceStart + std::max(0.0f, delaySeconds)});
}

void Scene::remove(Component& component) {
  if (component.removed()) return;
  component.removedFromObject_ = true;
  routines_.stopAll(component);
  componentRemoveQueue_.emplace_back(&component);
}

// --- lookups -------------------------------------------------------------------------

namespace {
// Returns false to end the whole walk; a skipped subtree returns true so that its siblings are
// still visited. Testing activeSelf at each level is enough, because an inactive parent already
// hides what is below it.
bool visitTree(SceneObject& object, const std::function<bool(SceneObject&)>& visit, bool includeInactive) {
  if (object.removed() || (!includeInactive && !object.activeSelf())) return true;
  if (!visit(object)) return false;
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    if (!visitTree(*object.children()[i], visit, includeInactive)) return false;
  }
  return true;
}
}  // namespace

void Scene::forEachObject(const std::function<bool(SceneObject&)>& visit, bool includeInactive) const {
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (!visitTree(*roots_[i], visit, includeInactive)) return;
  }
}

Component* Scene::findComponentOfType(std::string_view typeName, int index, bool includeInactive) const {
  Component* found = nullptr;
  int seen = 0;
  forEachObject(
      [&](SceneObject& object) {
        for (const auto& component : object.components()) {
          // The count rises on a name match alone. For index 1 the first match compares 0 with 1
          // and moves on, and the second compares 1 with 1 and is taken; an index past the last
          // match gives null.
          if (component->typeName() == typeName && seen++ == index) {
            found = component.get();
            return false;
          }
        }
        return true;
      },
      includeInactive);
  return found;
}

// --- the tag index ---------------------------------------------------------------------

void Scene::tag(SceneObject& object) {
  TagList& list = tags_[object.tag()];
  list.objects.push_back(&object);
  // The newcomer goes at the end whatever its place in the tree, so the next tagged() call has to
  // sort; a lone entry is in order as it is.
  list.sorted = list.objects.size() < 2;
}

void Scene::untag(SceneObject& object, const std::string& tag) {
  auto found = tags_.find(tag);
  // Erasing keeps the order of the rest, so the sorted flag can stay.
  if (found != tags_.end()) std::erase(found->second.objects, &object);
}

void Scene::orderChanged(SceneObject&) {
  // A moved object takes its descendants along, whatever their tags, so marking just this object's
  // own list would not be enough.
  for (auto& entry : tags_) entry.second.sorted = entry.second.objects.size() < 2;
}

// Orders objects as a depth-first walk meets them: a parent before its descendants, siblings by
// joined_. For /A/X and /B, X is lifted to A, then A and B are compared as roots. An object does
// not come before itself, as std::sort requires.
bool Scene::inSceneOrder(const SceneObject* a, const SceneObject* b) {
  if (a == b) return false;
  auto depth = [](const SceneObject* at) {
    int levels = 0;
    for (; at->parent(); at = at->parent()) ++levels;
    return levels;
  };
  int da = depth(a);
  int db = depth(b);
  for (; da > db; --da) {
    a = a->parent();
    if (a == b) return false;  // b is above a: b comes first
  }
  for (; db > da; --db) {
    b = b->parent();
    if (b == a) return true;
  }
  // Both are now at the same depth, so they reach a shared parent together, at the latest the null
  // above the roots.
  while (a->parent() != b->parent()) {
    a = a->parent();
    b = b->parent();
  }
  return a->joined_ < b->joined_;
}

// Sorts when asked rather than when tagged, so tagging 100 objects in a row costs one sort. The
// list is the index's own and may still contain inactive and removed objects, which the callers
// filter out.
const std::vector<SceneObject*>* Scene::tagged(std::string_view tag) const {
  auto found = tags_.find(tag);
  if (found == tags_.end()) return nullptr;
  TagList& list = found->second;
  if (!list.sorted) {
    std::sort(list.objects.begin(), list.objects.end(), inSceneOrder);
    list.sorted = true;
  }
  return &list.objects;
}

SceneObject* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
  engine_->checkLookupTag(tag);
  if (tag.empty()) {
    SceneObject* found = nullptr;
    forEachObject(
        [&](SceneObject& object) {
          if (object.tag().empty()) found = &object;
          return found == nullptr;
        },
        includeInactive);
    return found;
  }
  if (const std::vector<SceneObject*>* objects = tagged(tag)) {
    for (SceneObject* object : *objects) {
      if (!object->removed() && (includeInactive || object->activeInHierarchy())) return object;
    }
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag, bool includeInactive) const {
  engine_->checkLookupTag(tag);
  std::vector<SceneObject*> found;
  if (tag.empty()) {
    forEachObject(
        [&](SceneObject& object) {
          if (object.tag().empty()) found.push_back(&object);
          return true;
        },
        includeInactive);
    return found;
  }
  if (const std::vector<SceneObject*>* objects = tagged(tag)) {
    for (SceneObject* object : *objects) {
      if (!object->removed() && (includeInactive || object->activeInHierarchy())) found.push_back(object);
    }
  }
  return found;
}

SceneObject* Scene::nearestWithTag(std::string_view tag, Vector3 point) const {
  SceneObject* best = nullptr;
  float bestDistance = 0.0f;
  for (SceneObject* object : findAllWithTag(tag)) {
    float distance = Vector3::distance(object->transform().position(), point);
    // "None yet" is kept apart from the distance: an object right at the point still counts.
    if (!best || distance < bestDistance) {
      // On equal distances the first in scene order stays, as it takes a smaller one to replace
      // it.
      best = object;
      bestDistance = distance;
    }
  }
  return best;
}

// Takes absolute paths. In "/Level/Player", "Level" is characters 1 to 5 and is sought among the
// roots; start then becomes 7 and "Player" is asked of that object. Start 14 passes the length of
// 13 and ends the loop.
SceneObject* Scene::findPath(std::string_view path) const {
  if (path.empty() || path[0] != '/') return nullptr;
  SceneObject* at = nullptr;
  std::size_t start = 1;
  // Equality still enters the loop, so "/" and "/Level/" yield an empty last part and give null.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty()) return nullptr;
    if (!at) {
      for (const auto& root : roots_) {
        if (!root->removed() && root->name() == part) {
          at = root.get();
          break;
        }
      }
    } else {
      at = at->child(part);
    }
    if (!at) return nullptr;
    start = end + 1;
  }
  return at;
}

std::size_t Scene::objectCount() const {
  std::size_t count = 0;
  forEachObject(
      [&](SceneObject&) {
        ++count;
        return true;
      },
      true);
  return count;
}

// --- the frame's phases ----------------------------------------------------------------

namespace {
// Calls `hook` on each component of the list that has it, and drops those found without.
template <typename Call>
void callEach(std::vector<Component*>& list, std::uint8_t skipBit, std::uint8_t Component::*skips, Call&& call) {
  // Erasing waits for the end of the loop, where it cannot shift the indexes still to come.
  // Components that are removed or not yet started are passed over but keep their place.
  bool dropped = false;
  for (std::size_t i = 0; i < list.size(); ++i) {  // the list may grow during the calls
    Component* c = list[i];
    if (c->*skips & skipBit) {
      dropped = true;
      continue;
    }
    if (c->started() && !c->removed()) call(*c);
  }
  if (dropped) std::erase_if(list, [&](const Component* c) { return (c->*skips & skipBit) != 0; });
}
}  // namespace

// The order within a step is onFixedStep, physics, contacts, then routines, so a routine waiting
// for the step sees what the contact hooks did. Without physics the hooks and routines still run.
void Scene::runFixedStep(PhysicsStep* physics) {
  callEach(fixedStepCalls_, Component::kSkipsFixedStep, &Component::skips_, [this](Component& c) {
    if (c.active_) invoke(c, "onFixedStep", [&c] { c.onFixedStep(); });
  });
  if (physics) {
    physics->step(*this, Time::kFixedStep);
    events_.clear();
    physics->takeEvents(events_);
    for (std::size_t i = 0; i < events_.size(); ++i) deliver(events_[i]);
    events_.clear();
  }
  routines_.resumeFixedStep(time(), log());
}

void Scene::deliver(const ContactEvent& event) {
  SceneObject* self = event.self.get();
  if (!self) return;
  std::uint8_t skip = 0;
  switch (event.kind) {
    case ContactEvent::Kind::TriggerEnter: skip = Component::kSkipsTriggerEnter; break;
    case ContactEvent::Kind::TriggerStay: skip = Component::kSkipsTriggerStay; break;
    case ContactEvent::Kind::TriggerExit: skip = Component::kSkipsTriggerExit; break;
    case ContactEvent::Kind::CollisionEnter: skip = Component::kSkipsCollisionEnter; break;
  }
  // Nobody there takes this hook: nothing else is worth looking up.
  if (self->contactsSkipped_ & skip) return;
  SceneObject* other = event.other.get();
  if (!other || self->removed() || !self->activeInHierarchy()) return;
  // The components there when the event came; handlers may add more, but none goes
  // before the removal phase.
  std::size_t count = self->components().size();
  // Starts with just this hook's bit; a single component that lacks it clears it, and the object
  // goes on receiving such events.
  std::uint8_t skippedByAll = skip;
  for (std::size_t i = 0; i < count; ++i) {
    // Fetched by index each time, since a handler that adds a component may move the list's
    // storage.
    Component* c = self->components()[i].get();
    other = event.other.get();
    // Asks for created and active but not started, so a contact can arrive before onStart.
    if (!(c->skips_ & skip) && other && c->created_ && c->active_ && !c->removed()) {
      switch (event.kind) {
        case ContactEvent::Kind::TriggerEnter: invoke(*c, "onTriggerEnter", [&] { c->onTriggerEnter(*other); }); break;
        case ContactEvent::Kind::TriggerStay: invoke(*c, "onTriggerStay", [&] { c->onTriggerStay(*other); }); break;
        case ContactEvent::Kind::TriggerExit: invoke(*c, "onTriggerExit", [&] { c->onTriggerExit(*other); }); break;
        case ContactEvent::Kind::CollisionEnter:
          invoke(*c, "onCollisionEnter", [&] { c->onCollisionEnter(*other); });
          break;
      }
    }
    skippedByAll &= c->skips_;  // a hook learns it is not overridden when first called
  }
  // Components added by a handler have not been asked yet.
  if (self->components().size() == count) self->contactsSkipped_ |= skippedByAll;
}

void Scene::runStarts() {
  // The queue is taken out first: components created by an onStart hook land in the emptied list
  // and wait for the next call.
  std::vector<Handle<Component>> due = std::move(pendingStart_);
  pendingStart_.clear();
  for (const Handle<Component>& handle : due) {
    Component* c = handle.get();
    if (!c || c->removed() || c->started_) continue;
    if (!c->active_) {
      pendingStart_.push_back(handle);  // starts when it is next active
      continue;
    }
    c->started_ = true;
    invoke(*c, "onStart", [c] { c->onStart(); });
  }
}

void Scene::runFrames() {
  // Components created during this pass join the list but have not started, so their first onFrame
  // comes after runStarts.
  callEach(frameCalls_, Component::kSkipsFrame, &Component::skips_, [this](Component& c) {
    if (c.active_) invoke(c, "onFrame", [&c] { c.onFrame(); });
  });
}

void Scene::runRoutines() { routines_.resumeFrame(time(), log()); }

void Scene::startRoutine(Component& owner, Routine routine) {
  // A routine turned away here does not run at all; its frame is destroyed with the parameter.
  if (dormant_ || destroying_ || owner.removed()) return;
  routines_.start(owner, std::move(routine), time(), log());
}

void Scene::stopRoutines(const Component& owner) { routines_.stopAll(owner); }

// Works in three passes, hooks, call lists, then destruction, so the lists hold no pointer to a
// destroyed component. A component removed by one of these hooks is queued anew and handled on the
// next turn of the loop in runRemovals.
void Scene::destroyRemovedComponents() {
  std::vector<Handle<Component>> queue = std::move(componentRemoveQueue_);
  componentRemoveQueue_.clear();
  for (const Handle<Component>& handle : queue) {
    Component* c = handle.get();
    if (!c || !c->created_) continue;
    c->active_ = false;
    c->created_ = false;
    invoke(*c, "onRemove", [c] { c->onRemove(); });
  }
  std::erase_if(frameCalls_, [](Component* c) { return c->removedFromObject(); });
  std::erase_if(fixedStepCalls_, [](Component* c) { return c->removedFromObject(); });
  for (const Handle<Component>& handle : queue) {
    if (Component* c = handle.get()) c->object().destroyComponent(*c);
  }
}

std::vector<std::unique_ptr<SceneObject>>& Scene::siblingsOf(SceneObject& object) {
  return object.parent_ ? object.parent_->children_ : roots_;
}

void Scene::detach(SceneObject& object) {
  auto& siblings = siblingsOf(object);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == siblings.end()) return;
  // Ownership leaves the list before the object is destroyed, so the list is whole again when
  // destructors run.
  std::unique_ptr<SceneObject> doomed = std::move(*it);
  siblings.erase(it);
  doomed.reset();
}

void Scene::runRemovals() {
  double now = time().sinceStart;
  std::vector<DelayedRemoval> due;
  std::erase_if(delayed_, [&](const DelayedRemoval& d) {
    SceneObject* object = d.object.get();
    if (!object || object->removed()) return true;
    if (now + 1e-9 < d.dueAt) return false;
    due.push_back(d);
    return true;
  });
  for (const DelayedRemoval& d : due) {
    if (SceneObject* object = d.object.get()) remove(*object);
  }

  // onRemove hooks may remove more objects or components, so this repeats until both queues are
  // empty.
  while (!removeQueue_.empty() || !componentRemoveQueue_.empty()) {
    // Components first: one whose object goes too gets its removal call only once.
    destroyRemovedComponents();
    if (removeQueue_.empty()) continue;
    std::vector<Handle<SceneObject>> queue = std::move(removeQueue_);
    removeQueue_.clear();
    std::vector<Handle<Component>> dying;
    for (const Handle<SceneObject>& handle : queue) {
      // Hooks run for the whole group before its objects are destroyed, so an onRemove can still
      // reach others going in the same round.
      if (SceneObject* object = handle.get()) collectComponents(*object, dying);
    }
    for (const Handle<Component>& handle : dying) {
      Component* c = handle.get();
      if (!c || !c->created_) continue;
      c->active_ = false;
      invoke(*c, "onRemove", [c] { c->onRemove(); });
    }
    std::erase_if(frameCalls_, [](Component* c) { return c->removed(); });
    std::erase_if(fixedStepCalls_, [](Component* c) { return c->removed(); });
    for (const Handle<SceneObject>& handle : queue) {
      // Destroying a parent also destroys its children; a child queued on its own then reads as
      // null here.
      if (SceneObject* object = handle.get()) detach(*object);
    }
  }
}

}  // namespace bs
