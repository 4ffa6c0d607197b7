/*
 * Builds a Bullet box and the matching exact-test volume from one set of scaled half extents, so
 * that both describe the same box; a size that fails the check gives an empty shape and a reason
 * in `error`.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeCheck.h"

namespace bs {

BuiltShape BoxCollider::buildShape(Vector3 worldScale, const PhysicsWorld&, std::string& error) const {
  // Bullet takes half extents: size 4 at scale 1 gives half 2.
  Vector3 half = Vector3::scale(size, ShapeCheck::absolute(worldScale)) * 0.5f;
  if (!ShapeCheck::positive(half)) {
    error = "size times the object's scale must be positive in every axis";
    return {};
  }
  auto box = std::make_shared<btBoxShape>(btVector3(half.x, half.y, half.z));
  float smallest = std::min({half.x, half.y, half.z});
  // Bullet keeps its margin inside the box; a thin box needs a thinner margin.
  box->setMargin(std::min(0.04f, smallest * 0.2f));
  BuiltShape built;
  built.shape = std::move(box);
  built.smallestExtent = smallest;
  built.volume.kind = WorldVolume::Kind::Box;
  built.volume.half = half;
  return built;
}

ShapeKey BoxCollider::shapeKey(const PhysicsWorld&) const {
  ShapeKey key;
  // The slots left over stay zero, so the bytewise comparison of keys sees real changes alone.
  key.values = {size.x, size.y, size.z, center.x, center.y, center.z};
  return key;
}

}  // namespace bs
