/*
 * Places a collider's volume at a pose and computes the world-aligned box around it.
 */
#include "platform/physics/WorldVolume.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace bs {

WorldVolume WorldVolume::placed(Vector3 position, Quaternion rotation) const {
  WorldVolume out = *this;
  // Center and axes are replaced, not combined with the old ones, so placing a placed copy again
  // does not add up.
  out.center = position;
  if (kind == Kind::Sphere) return out;  // round: its axes never matter
  static constexpr Vector3 kUnits[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int i = 0; i < 3; ++i) {
    // A capsule turns only the axis of its segment; its other two keep their previous values.
    if (kind != Kind::Capsule || i == axis) out.axes[i] = rotation * kUnits[i];
  }
  return out;
}

void WorldVolume::bounds(Vector3& low, Vector3& high) const {
  Vector3 extent;
  switch (kind) {
    case Kind::Sphere: extent = {radius, radius, radius}; break;
    case Kind::Capsule: {
      Vector3 along = axes[axis] * halfLength;
      extent = {std::fabs(along.x) + radius, std::fabs(along.y) + radius, std::fabs(along.z) + radius};
      break;
    }
    case Kind::Box:
      for (int i = 0; i < 3; ++i) {
        float h = i == 0 ? half.x : i == 1 ? half.y : half.z;
        // Each own axis adds its absolute share: a box with half sizes of 1 turned 45 degrees
        // about y reaches 0.707 + 0.707 = 1.414 along x.
        extent += Vector3{std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)} * h;
      }
      break;
    case Kind::Mesh: {
      btTransform pose;
      pose.setOrigin({center.x, center.y, center.z});
      // Bullet takes the matrix row by row, so the axes end up as its columns.
      pose.setBasis(btMatrix3x3(axes[0].x, axes[1].x, axes[2].x, axes[0].y, axes[1].y, axes[2].y, axes[0].z, axes[1].z,
                                axes[2].z));
      btVector3 min, max;
      mesh->getAabb(pose, min, max);
      low = {min.x(), min.y(), min.z()};
      high = {max.x(), max.y(), max.z()};
      return;
    }
    case Kind::None: break;
  }
  low = center - extent;
  high = center + extent;
}

}  // namespace bs
