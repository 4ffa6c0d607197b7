#pragma once

#include <limits>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {
class PhysicsWorld;
class Scene;
class SceneObject;
}  // namespace bs

namespace bs::test {

// The ground of every object tagged "Grund" as the navigation mesh is cut around it: each
// collider's and NavigationObstacle's points, and their outline seen from above, kept with
// the object they belong to so a failure can name it.
class GroundOutlines {
 public:
  struct Piece {
    const SceneObject* object = nullptr;
    std::vector<Vector3> points;   // as the bake is given them
    std::vector<Vector3> outline;  // convex, from above; empty when the points cover nothing
  };
  struct Nearest {
    const SceneObject* object = nullptr;                      // none: the scene has no ground
    float distance = std::numeric_limits<float>::infinity();  // on the sea plane; 0 inside
  };

  GroundOutlines(const Scene& scene, const PhysicsWorld& physics);

  // The ground nearest a point, 0 units away when the point lies on it.
  Nearest nearest(Vector3 point) const;
  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  std::vector<Piece> pieces_;
};

}  // namespace bs::test
