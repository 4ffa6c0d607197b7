/*
 * Turns a sphere's radius and the object's scale into a Bullet sphere and a matching WorldVolume,
 * both with the same scaled radius. The volume stays at center zero until it is placed.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/ShapeCheck.h"

namespace bs {

BuiltShape SphereCollider::buildShape(Vector3 worldScale, const PhysicsWorld&, std::string& error) const {
  Vector3 scale = ShapeCheck::absolute(worldScale);
  // Scale is made absolute first, so mirroring is harmless: radius 0.5 under scale (1, -3, 2)
  // gives 1.5.
  float scaled = radius * std::max({scale.x, scale.y, scale.z});
  if (!ShapeCheck::positive(scaled)) {
    error = "radius times the object's scale must be positive";
    return {};
  }
  BuiltShape built;
  built.shape = std::make_shared<btSphereShape>(scaled);
  built.smallestExtent = scaled;
  built.volume.kind = WorldVolume::Kind::Sphere;
  built.volume.radius = scaled;
  return built;
}

ShapeKey SphereCollider::shapeKey(const PhysicsWorld&) const {
  ShapeKey key;
  key.values = {radius, center.x, center.y, center.z};
  return key;
}

}  // namespace bs
