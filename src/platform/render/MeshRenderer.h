#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// Draws an art-kit model at its object's transform.
class MeshRenderer : public Component {
 public:
  std::string mesh;                // art-kit model name ("ship_player", "island_home", ...)
  Color tint = Color::white();     // multiplies the model's colours; alpha below 1 draws it translucent
  bool visible = true;
  float emission = 0.0f;           // fraction of the colour shown unlit (lamps at night), 0 to 1
};

}  // namespace bs
