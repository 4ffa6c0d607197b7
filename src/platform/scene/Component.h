#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace bs {

class Engine;
class Scene;
class SceneObject;
class Transform;
struct Services;
struct Time;
struct TypeInfo;

// A behaviour attached to a scene object. The engine calls the hooks below at fixed
// moments of the frame (see Scene); public fields registered with the type registry are
// scene configuration.
//
// The frame, fixed-step and contact hooks a class does not override cost nothing after
// their first call: the default marks the component, and the engine stops calling it.
// Overrides therefore never call these defaults.
class Component {
 public:
  Component();
  // Copies configuration and state for template copies; engine bookkeeping starts fresh.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // When the object is spawned or loaded, or first becomes active.
  virtual void onCreate() {}
  // Before the component's first frame.
  virtual void onStart() {}
  virtual void onFrame() { skips_ |= kSkipsFrame; }
  virtual void onFixedStep() { skips_ |= kSkipsFixedStep; }
  // Whenever the object becomes active or inactive in the hierarchy (after onCreate).
  virtual void onActivate() {}
  virtual void onDeactivate() {}
  // Once, when the object is destroyed.
  virtual void onRemove() {}
  // Contacts, delivered after the physics step; `other` is the other object.
  virtual void onTriggerEnter(SceneObject& other) {
    (void)other;
    skips_ |= kSkipsTriggerEnter;
  }
  virtual void onTriggerStay(SceneObject& other) {
    (void)other;
    skips_ |= kSkipsTriggerStay;
  }
  virtual void onTriggerExit(SceneObject& other) {
    (void)other;
    skips_ |= kSkipsTriggerExit;
  }
  virtual void onCollisionEnter(SceneObject& other) {
    (void)other;
    skips_ |= kSkipsCollisionEnter;
  }

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  Services& services() const;
  const Time& time() const;

  // The registered type name, or the C++ name for an unregistered type.
  std::string typeName() const;
  const TypeInfo* typeInfo() const { return type_; }

  // Runs the routine now until its first wait; it is stopped with this component.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInParent() const;

  bool created() const { return created_; }
  bool started() const { return started_; }
  // True once removal of the object, or of this component alone, was asked for.
  bool removed() const;
  // True once this component alone was asked to leave its object (Scene::remove).
  bool removedFromObject() const { return removedFromObject_; }
  std::uint32_t slotIndex() const { return slot_; }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class TypeRegistry;

  // Hooks found not overridden.
  enum : std::uint8_t {
    kSkipsFrame = 1,
    kSkipsFixedStep = 2,
    kSkipsTriggerEnter = 4,
    kSkipsTriggerStay = 8,
    kSkipsTriggerExit = 16,
    kSkipsCollisionEnter = 32,
  };

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint8_t skips_ = 0;
  std::uint32_t slot_ = 0;
  bool created_ = false;
  bool started_ = false;
  bool active_ = false;  // last activation state the hooks were told
  bool removedFromObject_ = false;
};

}  // namespace bs
