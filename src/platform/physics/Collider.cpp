/*
 * Reports a collider's activation, deactivation and removal to the physics world, doing nothing
 * when the services hold none, and tells whether an object's colliders are all triggers.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"

namespace bs {

const Collider* Collider::of(const Component& component) { return componentAs<Collider>(&component); }

bool Collider::triggersOnly(const SceneObject& object) {
  bool any = false;
  for (const auto& component : object.components()) {
    const Collider* collider = of(*component);
    if (!collider) continue;
    // One solid collider settles the answer; an object without colliders also gives false, because
    // `any` stays unset.
    if (!collider->isTrigger) return false;
    any = true;
  }
  return any;
}

void Collider::onActivate() {
  if (PhysicsWorld* world = services().physics) world->addCollider(*this);
}

void Collider::onDeactivate() {
  if (PhysicsWorld* world = services().physics) world->dropCollider(*this, false);
}

void Collider::onRemove() {
  if (PhysicsWorld* world = services().physics) world->dropCollider(*this, true);
}

}  // namespace bs
