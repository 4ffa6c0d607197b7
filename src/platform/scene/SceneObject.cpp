/*
 * Keeps one node of the scene tree consistent with its scene. Each node owns its children and
 * components, while the scene is told of changes to tags, activity, order and components so that
 * it can follow them. Removal has two stages: markRemoved flags a subtree and stops its routines,
 * and the destructor later frees it and gives back its slot.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this), slot_(SlotTable::instance().acquire(this)) {}

SceneObject::~SceneObject() {
  // Children first, then components, then the slot, so nothing reads a half-gone object.
  children_.clear();
  components_.clear();
  if (!tag_.empty()) scene_->untag(*this, tag_);
  SlotTable::instance().release(slot_);
}

void SceneObject::setTag(std::string tag) {
  if (tag == tag_) return;
  // The scene is given the old tag while tag_ still holds it; the new one is announced only once
  // stored. An empty tag is never registered.
  if (!tag_.empty()) scene_->untag(*this, tag_);
  tag_ = std::move(tag);
  if (!tag_.empty()) scene_->tag(*this);
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* at = this; at; at = at->parent_) {
    if (!at->activeSelf_) return false;
  }
  return true;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A removed object still records the flag, but the scene is not told.
  if (!removed_) scene_->activationChanged(*this);
}

SceneObject* SceneObject::child(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c->removed_ && c->name_ == name) return c.get();
  }
  return nullptr;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (SceneObject* at = newParent; at; at = at->parent_) {
    if (at == this) return;  // would make a cycle
  }
  // The world pose is read before parent_ changes, because the same local values mean another pose
  // under a new parent.
  Vector3 position = transform_.position();
  Quaternion rotation = transform_.rotation();
  Vector3 scale = transform_.lossyScale();

  auto& from = scene_->siblingsOf(*this);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  // Ownership is taken out of the list before the emptied entry is erased; erasing it while it
  // still held the object would destroy this.
  std::unique_ptr<SceneObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
  joined_ = ++scene_->lastJoin_;  // the last of its new siblings
  transform_.touch();             // a new chain above: whatever followed the old pose looks again
  scene_->orderChanged(*this);
  if (keepWorld) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
    Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the parent's
    // scale is 0, the world value is used undivided.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_.setLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
  }
  if (!removed_) scene_->activationChanged(*this);
}

std::string SceneObject::path() const {
  std::string out;
  // Built from the leaf up by prepending: "/leftGuns", then "/Player/leftGuns", then
  // "/Level/Player/leftGuns".
  for (const SceneObject* at = this; at; at = at->parent_) out.insert(0, "/" + at->name_);
  return out;
}

Component* SceneObject::componentOfType(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (!component->removedFromObject() && component->typeName() == typeName) return component.get();
  }
  return nullptr;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner is set first, so the component can already reach its object when it is described and
  // announced to the scene.
  ref.object_ = this;
  scene_->engine().types().describe(ref);
  components_.push_back(std::move(component));
  contactsSkipped_ = 0;  // the new one may take any of them
  scene_->componentAdded(ref);
  return ref;
}

// Frees the component at once, so the reference passed in dangles afterwards. A component this
// object does not own is left alone.
void SceneObject::destroyComponent(Component& component) {
  std::erase_if(components_, [&](const std::unique_ptr<Component>& owned) { return owned.get() == &component; });
}

// Nothing is freed here: the subtree stays in place, skipped by lookups, until its owner deletes
// it.
void SceneObject::markRemoved() {
  removed_ = true;
  for (auto& component : components_) scene_->stopRoutines(*component);
  for (auto& c : children_) c->markRemoved();
}

}  // namespace bs
