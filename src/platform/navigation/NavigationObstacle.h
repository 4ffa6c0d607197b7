#pragma once

#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// Land without colliders, or land whose colliders do not match the coast: the ground it
// covers, seen from above. Read when the sea's mesh is baked, from objects tagged "Grund".
class NavigationObstacle : public Component {
 public:
  // Points in the object's own units (x and z used); the outline round them is land.
  std::vector<Vector3> footprint;
  float radius = 0.0f;  // world units before scaling; with no footprint, a round island of this radius

  // The points in world space; empty when the obstacle covers nothing.
  std::vector<Vector3> worldPoints() const;
};

}  // namespace bs
