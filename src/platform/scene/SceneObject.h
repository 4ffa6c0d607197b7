#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace bs {

class Scene;

// A node of the scene tree: name, tag, active flag, transform and components.
class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  // Active and every ancestor active: only then does the engine call its components.
  bool activeInHierarchy() const;
  // Shows or hides the object and its subtree; hooks follow at once.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  // The first direct child of that name (removed children are skipped).
  SceneObject* child(std::string_view name) const;
  // Moves the object under another parent (null: to the scene's roots). With keepWorld
  // the world position, rotation and scale stay as they were.
  void setParent(SceneObject* parent, bool keepWorld = true);
  // "/Level/Player/leftGuns"
  std::string path() const;

  // Components in the order they were added, with any removed alone this frame (lookups
  // below skip those).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <typename T>
  T* getComponent() const;
  template <typename T>
  std::vector<T*> getComponents() const;
  // On this object or its nearest ancestor that has one.
  template <typename T>
  T* getComponentInParent() const;
  // On this object or the first in its subtree (depth-first), active ones unless told.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  Component* componentOfType(std::string_view typeName) const;

  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& addComponent(std::unique_ptr<Component> component);

  // True from the moment removal was asked for: no more engine calls, lookups skip it.
  bool removed() const { return removed_; }
  std::uint32_t slotIndex() const { return slot_; }
  Handle<SceneObject> handle() { return Handle<SceneObject>(this); }

 private:
  friend class Scene;
  void markRemoved();
  void destroyComponent(Component& component);

  Scene* scene_;
  std::string name_;
  std::string tag_;
  std::uint64_t joined_ = 0;  // when it joined its parent's children (or the roots): sibling order
  bool activeSelf_ = true;
  bool removed_ = false;
  // Contact hooks none of its components takes (Component's skip bits), learned as events
  // come: a ball in a battery's range hears a stay every step and has no use for it.
  std::uint8_t contactsSkipped_ = 0;
  std::uint64_t batchRefreshed_ = 0;  // the stamp of the last batch that refreshed its subtree
  Transform transform_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t slot_;
};

// The kept answers for one class T; componentAs<T> and componentAs<const T> both ask here.
template <typename T>
T* castKept(Component* component) {
  struct Slot {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  thread_local Slot known[32];
  const std::type_info* type = &typeid(*component);
  Slot& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % 32];
  if (slot.type != type) slot = {type, dynamic_cast<T*>(component) != nullptr};
  return slot.is ? static_cast<T*>(component) : nullptr;
}

// The component as a T, or null. Lookups test every component of every object they pass
// and most are not a T, so dynamic_cast's answer is kept per class, in a small table per
// T by the address of the class's type_info: a class that shares a slot is cast again.
// Interfaces that are not components are cast every time.
template <typename T>
T* componentAs(Component* component) {
  using Plain = std::remove_const_t<T>;
  if constexpr (std::is_same_v<Plain, Component>) {
    return component;
  } else if constexpr (std::is_base_of_v<Component, Plain>) {
    return castKept<Plain>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

template <typename T>
const T* componentAs(const Component* component) {
  return componentAs<const T>(const_cast<Component*>(component));  // read only: the answer is const
}

template <typename T>
T* SceneObject::getComponent() const {
  for (const auto& component : components_) {
    if (component->removedFromObject()) continue;
    if (T* match = componentAs<T>(component.get())) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->removedFromObject()) continue;
    if (T* match = componentAs<T>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T>
T* SceneObject::getComponentInParent() const {
  for (const SceneObject* at = this; at; at = at->parent_) {
    if (T* match = at->getComponent<T>()) return match;
  }
  return nullptr;
}

template <typename T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (removed_ || (!includeInactive && !activeInHierarchy())) return nullptr;
  if (T* match = getComponent<T>()) return match;
  for (const auto& child : children_) {
    if (T* match = child->getComponentInChildren<T>(includeInactive)) return match;
  }
  return nullptr;
}

template <typename T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

template <typename T>
T* Component::getComponentInParent() const {
  return object_->getComponentInParent<T>();
}

}  // namespace bs
