#pragma once

#include "platform/physics/Collider.h"

namespace bs {

// A capsule: a cylinder with half-sphere caps, along one of its object's axes.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float radius = 0.5f;     // world units before scaling, > 0
  float height = 2.0f;     // end to end including the caps, world units before scaling, >= 2 x radius
  Axis direction = Axis::Y;  // 0 x, 1 y, 2 z

  BuiltShape buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const override;
  ShapeKey shapeKey(const PhysicsWorld& world) const override;
};

}  // namespace bs
