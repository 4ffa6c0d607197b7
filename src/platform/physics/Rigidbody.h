#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// How the colliders of an object and its children move. Without a Rigidbody colliders are
// static. Kinematic bodies follow their object's transform (ships moved by code or by a
// navigation agent); a dynamic body is moved by Bullet and written back to the transform.
// A dynamic body is the first collider on the Rigidbody's own object; its other colliders
// and those of its children follow the object as kinematic parts. Colliders that share a
// Rigidbody never touch one another.
class Rigidbody : public Component {
 public:
  enum class Kind { Static = 0, Kinematic = 1, Dynamic = 2 };

  Kind kind = Kind::Dynamic;
  float mass = 1.0f;
  bool useGravity = true;
  bool continuousCollision = true;
  bool meetsDynamic = true;  // balls in flight pass through one another
  Vector3 velocity;

  // Dynamic bodies: Bullet's current velocity; others: the stored value.
  Vector3 getVelocity() const;
  void setVelocity(Vector3 value);

  void onActivate() override;
  void onDeactivate() override;
  void onRemove() override;
};

}  // namespace bs
