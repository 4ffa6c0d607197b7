#pragma once

#include "platform/physics/Collider.h"

namespace bs {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  BuiltShape buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const override;
  ShapeKey shapeKey(const PhysicsWorld& world) const override;
};

}  // namespace bs
