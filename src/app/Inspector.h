#pragma once

#include <string>

#include "platform/scene/Handle.h"

namespace bs {

class Component;
class Engine;
class SceneObject;
struct FieldInfo;
struct FieldContext;
struct TypeInfo;

// The debug inspector (F1 in the window): the object tree of the current scene and, for
// the selected object, its transform and every registered field of its components,
// numbers and flags editable, with a button for each parameterless operation. Everything
// goes through the type registry, as scene files and scripts do.
class Inspector {
 public:
  void toggle() { open_ = !open_; }
  bool open() const { return open_; }
  // An ImGui window; call between ImGui's NewFrame and Render.
  void draw(Engine& engine);

  SceneObject* selected() const { return selected_.get(); }
  void select(SceneObject* object) { selected_ = Handle<SceneObject>(object); }

 private:
  void drawTree(SceneObject& object);
  void drawObject(Engine& engine, SceneObject& object);
  void drawComponent(Engine& engine, Component& component, int index);
  void drawField(Component& component, const FieldInfo& field, const FieldContext& context);

  bool open_ = false;
  Handle<SceneObject> selected_;
  std::string message_;  // the last refused edit or failed operation
};

}  // namespace bs
