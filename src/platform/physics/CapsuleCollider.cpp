/*
 * Builds a Bullet capsule and its exact-test volume from a radius, a total height and an axis. The
 * height follows the scale along the axis and the radius the larger scale across it, so uneven
 * scaling keeps the section round. Unusable settings give an empty shape with the reason in
 * `error`.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/ShapeCheck.h"

namespace bs {

BuiltShape CapsuleCollider::buildShape(Vector3 worldScale, const PhysicsWorld&, std::string& error) const {
  Vector3 scale = ShapeCheck::absolute(worldScale);
  float along = 0.0f;
  float across = 0.0f;
  switch (direction) {
    case Axis::X: along = scale.x; across = std::max(scale.y, scale.z); break;
    case Axis::Y: along = scale.y; across = std::max(scale.x, scale.z); break;
    case Axis::Z: along = scale.z; across = std::max(scale.x, scale.y); break;
    // An enum class can hold a number outside its names; it must stop here, as the second switch
    // has no default and would leave the shape null.
    default:
      error = "direction must be 0 (x), 1 (y) or 2 (z)";
      return {};
  }
  float r = radius * across;
  float h = height * along;
  if (!ShapeCheck::positive(r) || !ShapeCheck::positive(h)) {
    error = "radius and height times the object's scale must be positive";
    return {};
  }
  // Bullet's height is the cylinder between the caps; a capsule shorter than its caps is a sphere.
  float cylinder = std::max(0.0f, h - 2.0f * r);
  BuiltShape built;
  switch (direction) {
    case Axis::X: built.shape = std::make_shared<btCapsuleShapeX>(r, cylinder); break;
    case Axis::Y: built.shape = std::make_shared<btCapsuleShape>(r, cylinder); break;
    case Axis::Z: built.shape = std::make_shared<btCapsuleShapeZ>(r, cylinder); break;
  }
  built.smallestExtent = r;
  built.volume.kind = WorldVolume::Kind::Capsule;
  built.volume.radius = r;
  // Radius 0.5 and height 2 at scale 1 leave a cylinder of 1, so halfLength is 0.5.
  built.volume.halfLength = cylinder * 0.5f;
  built.volume.axis = static_cast<int>(direction);
  return built;
}

ShapeKey CapsuleCollider::shapeKey(const PhysicsWorld&) const {
  ShapeKey key;
  key.values = {radius, height, static_cast<float>(direction), center.x, center.y, center.z};
  return key;
}

}  // namespace bs
