#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// Marks a level's water: a rectangle round its object's position at the object's height
// (rotation is ignored), and the size of the ships that sail it. The navigation world
// bakes the sea's mesh from it, minus everything tagged "Grund", and moves the ships'
// agents every fixed step while it is active.
class NavigationArea : public Component {
 public:
  Vector2 size{200.0f, 200.0f};
  float agentRadius = 2.0f;
  float agentHeight = 2.0f;
  float cellSize = 0.0f;  // automatic cells grow coarser for wide seas

  void onFixedStep() override;
};

}  // namespace bs
