#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

class PhysicsWorld;
class SceneObject;

// The ground an object's colliders cover, for baking the sea's navigation mesh around
// land. Works on scenes still being built: it reads the colliders' settings and the
// transforms, not the Bullet world.
class ColliderFootprint {
 public:
  // Appends world-space points for each collider on the object itself: one convex set per
  // box, sphere and capsule (its corners, or points round its circles), one triangle per
  // triangle of a mesh. `world` resolves named meshes and may be null.
  static void append(const SceneObject& object, const PhysicsWorld* world, std::vector<std::vector<Vector3>>& out);

  // Points round a circle of the sea plane, for round shapes.
  static constexpr int kCirclePoints = 16;
};

}  // namespace bs
