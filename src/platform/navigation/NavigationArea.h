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
  Vector2 size{200.0f, 200.0f};  // [width along x, depth along z], world units, 1 to 100000
  float agentRadius = 2.0f;      // world units, 0.05 to 100: ships keep this far from land
  float agentHeight = 2.0f;      // world units, 0.05 to 100
  float cellSize = 0.0f;         // world units, 0 = half the radius (coarser for wide seas), else 0.01 to 100

  void onFixedStep() override;
};

}  // namespace bs
