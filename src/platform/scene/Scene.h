#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/PhysicsStep.h"
#include "platform/scene/RemapTable.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneObject.h"

namespace bs {

class Engine;
class Log;
struct Services;
struct Time;

// A tree of objects and the calls the engine makes to their components each frame.
// Scene order is depth-first creation order; every "first" or "all" lookup uses it.
//
// A frame, as Engine::frame runs it:
//   1. fixed steps: components' onFixedStep, the physics step, contacts, routines waiting
//      for a fixed step;
//   2. onStart of components created since the last frame;
//   3. onFrame of every active component;
//   4. routines waiting for the next frame or for seconds;
//   5. removals due this frame, each object's components getting onRemove.
// A dormant scene (a template library, a scene still loading) makes no calls at all.
class Scene {
 public:
  Scene(Engine& engine, std::string name, bool dormant = false);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object; components that had onCreate get onRemove.
  ~Scene();

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  int number() const { return number_; }
  void setNumber(int number) { number_ = number; }
  const Time& time() const;
  Services& services() const;
  Log& log() const;

  // --- building -------------------------------------------------------------------
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // Copies an object tree (a template or any object) with its components; references
  // inside the copy point to the copies, others keep their target. The copy gets the
  // world position and rotation given; created calls run once the whole tree exists.
  SceneObject& spawn(const SceneObject& original, Vector3 position, Quaternion rotation,
                     SceneObject* parent = nullptr);
  // Same, keeping the original's local transform.
  SceneObject& spawn(const SceneObject& original, SceneObject* parent = nullptr);
  // From now on the object gets no engine calls and lookups skip it; it is destroyed in
  // this frame's removal phase (handles read null after that).
  void remove(SceneObject& object);
  // Removes after that many seconds of game time (stands still while time is stopped).
  void remove(SceneObject& object, float delaySeconds);
  // Takes one component off its object: from now on it gets no engine calls and lookups
  // skip it; it gets onRemove and is destroyed in this frame's removal phase.
  void remove(Component& component);

  // While a batch is open, created calls wait; they run, depth-first, when it closes.
  class Batch {
   public:
    explicit Batch(Scene& scene);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    Scene& scene_;
  };

  // Makes a dormant scene live: created calls for everything in it.
  void wake();
  bool dormant() const { return dormant_; }

  // --- lookups (removed objects never match) -----------------------------------------
  template <typename T>
  T* findComponent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> findComponents(bool includeInactive = false) const;
  Component* findComponentOfType(std::string_view typeName, int index = 0, bool includeInactive = false) const;
  // Active objects with the tag, as the engine's tag lookups are. Read from an index kept
  // by tag, not a walk over every object. A tag the engine does not know is logged as an
  // error, once per tag.
  SceneObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  // The active object with the tag nearest to a point (straight-line distance); of equally
  // near ones the earlier in scene order; none when no object carries it.
  SceneObject* nearestWithTag(std::string_view tag, Vector3 point) const;
  // "/Level/Player/leftGuns"; inactive objects are found too.
  SceneObject* findPath(std::string_view path) const;
  // Depth-first over objects not removed (inactive subtrees skipped unless included);
  // return false from visit to stop.
  void forEachObject(const std::function<bool(SceneObject&)>& visit, bool includeInactive = true) const;
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  std::size_t objectCount() const;
  std::size_t routineCount() const { return routines_.count(); }

  // --- the frame's phases (Engine::frame) --------------------------------------------
  void runFixedStep(PhysicsStep* physics);
  void runStarts();
  void runFrames();
  void runRoutines();
  void runRemovals();

  // --- used by SceneObject and Component ---------------------------------------------
  void componentAdded(Component& component);
  void activationChanged(SceneObject& object);
  void startRoutine(Component& owner, Routine routine);
  void stopRoutines(const Component& owner);
  // Calls a hook, logging an exception as an error with the component and object name.
  template <typename Call>
  void invoke(Component& component, const char* hookName, Call&& call) {
    try {
      call();
    } catch (const std::exception& failure) {
      reportFailure(component, hookName, failure.what());
    } catch (...) {
      reportFailure(component, hookName, "unknown failure");
    }
  }

 private:
  friend class SceneObject;
  void reportFailure(Component& component, const char* hookName, const char* what);
  void refresh(SceneObject& root);
  void refreshComponent(Component& component);
  void destroyObject(SceneObject& object);
  void destroyRemovedComponents();
  void copyInto(const SceneObject& original, SceneObject* parent, RemapTable& table,
                std::vector<Component*>& copies, SceneObject*& root);
  void closeBatch();
  void deliver(const ContactEvent& event);
  void detach(SceneObject& object);
  std::vector<std::unique_ptr<SceneObject>>& siblingsOf(SceneObject& object);
  // The tag index, told by SceneObject.
  void tag(SceneObject& object);
  void untag(SceneObject& object, const std::string& tag);
  void orderChanged(SceneObject& object);
  // Tagged objects in scene order (depth-first, siblings in the order they joined).
  const std::vector<SceneObject*>* tagged(std::string_view tag) const;
  static bool inSceneOrder(const SceneObject* a, const SceneObject* b);

  Engine* engine_;
  std::string name_;
  int number_ = -1;
  bool dormant_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  // Components whose onCreate ran, in that order, less those found to have no frame (or
  // fixed-step) work: the frame and fixed-step calls walk these.
  std::vector<Component*> frameCalls_;
  std::vector<Component*> fixedStepCalls_;
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct TagList {
    std::vector<SceneObject*> objects;
    bool sorted = true;
  };
  mutable std::unordered_map<std::string, TagList, StringHash, std::equal_to<>> tags_;
  std::uint64_t lastJoin_ = 0;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<SceneObject>> removeQueue_;
  std::vector<Handle<Component>> componentRemoveQueue_;
  struct DelayedRemoval {
    Handle<SceneObject> object;
    double dueAt;  // game time since start
  };
  std::vector<DelayedRemoval> delayed_;
  int batchDepth_ = 0;
  std::vector<Handle<SceneObject>> batchRoots_;
  std::uint64_t batchStamp_ = 0;  // one for each batch closed
  RoutineScheduler routines_;
  std::vector<ContactEvent> events_;
  bool destroying_ = false;
};

template <typename T>
T* Scene::findComponent(bool includeInactive) const {
  T* found = nullptr;
  forEachObject(
      [&](SceneObject& object) {
        found = object.getComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <typename T>
std::vector<T*> Scene::findComponents(bool includeInactive) const {
  std::vector<T*> found;
  forEachObject(
      [&](SceneObject& object) {
        for (T* match : object.getComponents<T>()) found.push_back(match);
        return true;
      },
      includeInactive);
  return found;
}

}  // namespace bs
