#pragma once

#include "platform/physics/Collider.h"

namespace bs {

// A box, axis-aligned in its object's own axes.
class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  BuiltShape buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const override;
  ShapeKey shapeKey(const PhysicsWorld& world) const override;
};

}  // namespace bs
