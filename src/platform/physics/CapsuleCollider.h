#pragma once

#include "platform/physics/Collider.h"

namespace bs {

// A capsule: a cylinder with half-sphere caps, along one of its object's axes.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float radius = 0.5f;
  float height = 2.0f;
  Axis direction = Axis::Y;

  BuiltShape buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const override;
  ShapeKey shapeKey(const PhysicsWorld& world) const override;
};

}  // namespace bs
