#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Services.h"

namespace bs {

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
