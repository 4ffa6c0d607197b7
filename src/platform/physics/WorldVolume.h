#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class btBvhTriangleMeshShape;

namespace bs {

// A collider's shape where it stands this step, in world units: what the overlap, sweep
// and ray tests work on. A collider builds one about its own origin (center zero, world
// axes); `placed` puts a copy at a pose.
struct WorldVolume {
  enum class Kind { None, Sphere, Capsule, Box, Mesh };

  Kind kind = Kind::None;
  Vector3 center;
  Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // its own x, y, z, unit length
  Vector3 half;             // box: half the edge lengths
  float radius = 0.0f;      // sphere and capsule
  float halfLength = 0.0f;  // capsule: half the segment between the centres of its caps
  int axis = 1;             // capsule: 0, 1 or 2, the own axis its segment runs along
  // Mesh: the triangles, in the volume's own axes about its center. Surfaces only: nothing
  // is inside a mesh.
  const btBvhTriangleMeshShape* mesh = nullptr;

  WorldVolume placed(Vector3 position, Quaternion rotation) const;

  Vector3 segmentStart() const { return center - axes[axis] * halfLength; }
  Vector3 segmentEnd() const { return center + axes[axis] * halfLength; }
  // A world point in the volume's own axes about its center, and back.
  Vector3 toLocal(Vector3 world) const {
    Vector3 d = world - center;
    return {Vector3::dot(d, axes[0]), Vector3::dot(d, axes[1]), Vector3::dot(d, axes[2])};
  }
  Vector3 directionToLocal(Vector3 world) const {
    return {Vector3::dot(world, axes[0]), Vector3::dot(world, axes[1]), Vector3::dot(world, axes[2])};
  }
  Vector3 directionToWorld(Vector3 local) const { return axes[0] * local.x + axes[1] * local.y + axes[2] * local.z; }
  // Distance from the center to the farthest point (meshes: 0, they are not bounded here).
  float reach() const {
    switch (kind) {
      case Kind::Sphere: return radius;
      case Kind::Capsule: return radius + halfLength;
      case Kind::Box: return half.length();
      default: return 0.0f;
    }
  }
  // World-aligned bounds.
  void bounds(Vector3& low, Vector3& high) const;
};

}  // namespace bs
