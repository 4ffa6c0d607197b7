#pragma once

#include <optional>

#include "platform/physics/MeshPatch.h"
#include "platform/physics/WorldVolume.h"

namespace bs {

// Where a sphere moving in a straight line first meets a volume: cannonballs swept through
// a step, and rays (radius 0). A volume the sphere starts inside is not met, so a body can
// always move out of what it overlaps; a mesh, being a surface, is met from either side.
class SphereSweep {
 public:
  struct Hit {
    float fraction = 0.0f;  // of the motion, 0 to 1
    Vector3 normal;         // the volume's surface normal there, toward the sphere, unit length
  };

  static std::optional<Hit> cast(Vector3 from, Vector3 motion, float radius, const WorldVolume& target);
  // The same against a mesh, from triangles gathered along the way.
  static std::optional<Hit> cast(Vector3 from, Vector3 motion, float radius, const MeshPatch& patch);
};

}  // namespace bs
