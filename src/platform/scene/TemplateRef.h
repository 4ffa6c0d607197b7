#pragma once

#include <string>

#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;

// A template to spawn copies of, named as in assets/templates/NAME.json.
struct TemplateRef {
  std::string name;
  Handle<SceneObject> root;

  SceneObject* prototype() const { return root.get(); }
  explicit operator bool() const { return prototype() != nullptr; }
};

}  // namespace bs
