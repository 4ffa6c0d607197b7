#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// Draws an art-kit model at its object's transform.
class MeshRenderer : public Component {
 public:
  std::string mesh;  // "ship_player", "island_home", ...
  Color tint = Color::white();
  bool visible = true;
  float emission = 0.0f;
};

}  // namespace bs
