#pragma once

#include <unordered_map>

namespace bs {

class Component;
class SceneObject;

// Originals to copies, filled while a template is copied, so references inside the copied
// tree can be pointed at the copies. References to anything outside stay as they were.
struct RemapTable {
  std::unordered_map<const SceneObject*, SceneObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  SceneObject* object(const SceneObject* original) const {
    auto found = objects.find(original);
    return found == objects.end() ? nullptr : found->second;
  }
  Component* component(const Component* original) const {
    auto found = components.find(original);
    return found == components.end() ? nullptr : found->second;
  }
};

}  // namespace bs
