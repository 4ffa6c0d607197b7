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
  virtual void onFrame() {}
  virtual void onFixedStep() {}
  // Whenever the object becomes active or inactive in the hierarchy (after onCreate).
  virtual void onActivate() {}
  virtual void onDeactivate() {}
  // Once, when the object is destroyed.
  virtual void onRemove() {}
  // Contacts, delivered after the physics step; `other` is the other object.
  virtual void onTriggerEnter(SceneObject& other) { (void)other; }
  virtual void onTriggerStay(SceneObject& other) { (void)other; }
  virtual void onTriggerExit(SceneObject& other) { (void)other; }
  virtual void onCollisionEnter(SceneObject& other) { (void)other; }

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

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint32_t slot_ = 0;
  bool created_ = false;
  bool started_ = false;
  bool active_ = false;  // last activation state the hooks were told
  bool removedFromObject_ = false;
};

}  // namespace bs
