#pragma once

#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// Land without colliders, or land whose colliders do not match the coast: the ground it
// covers, seen from above. Read when the sea's mesh is baked, from objects tagged "Grund".
class NavigationObstacle : public Component {
 public:
  std::vector<Vector3> footprint;  // x and z used
  float radius = 0.0f;

  // The points in world space; empty when the obstacle covers nothing.
  std::vector<Vector3> worldPoints() const;
};

}  // namespace bs
