/*
 * Passes a Rigidbody's activation, deactivation, removal and velocity changes on to the physics
 * world; without a world, only the stored velocity changes.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Services.h"

namespace bs {

Vector3 Rigidbody::getVelocity() const { return velocity; }

void Rigidbody::setVelocity(Vector3 value) {
  velocity = value;
  // The call carries only the component, so the new value must already be stored.
  if (PhysicsWorld* world = services().physics) world->pushVelocity(*this);
}

void Rigidbody::onActivate() {
  if (PhysicsWorld* world = services().physics) world->rigidbodyChanged(*this);
}

void Rigidbody::onDeactivate() {
  if (PhysicsWorld* world = services().physics) world->rigidbodyChanged(*this);
}

void Rigidbody::onRemove() {
  if (PhysicsWorld* world = services().physics) world->rigidbodyChanged(*this);
}

}  // namespace bs
