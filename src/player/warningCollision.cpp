/*
 * Casts a ray ahead of the ship after each fixed step and sets the shared collision indicator from
 * what it meets. onStart finds the indicator and then starts the routine that does the looking;
 * onActivate restarts that routine when the object is shown again.
 */
#include "player/warningCollision.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "player/collisionDamage.h"

namespace bs {

void warningCollision::onStart() {
  indicator_.find(scene(), "warningCollision");
  stateDetectCollision = Handle<SceneObject>(indicator_.object());
  startRoutine(lookEveryStep());
}

// Hiding the ship stops its routines; showing it again starts the looking again.
void warningCollision::onActivate() {
  // Before onStart has run there is nothing to resume, and starting here as well would leave two
  // routines looking.
  if (started()) startRoutine(lookEveryStep());
}

Routine warningCollision::lookEveryStep() {
  while (true) {
    // The wait comes first, so no ray is cast before a step has passed; it is also what hands
    // control back from the endless loop.
    co_await nextFixedStep();
    look();
  }
}

void warningCollision::look() {
  PhysicsWorld* physics = services().physics;
  if (!physics) {
    // Reached every step while physics is absent, hence the one-time note.
    noPhysics_.write(engine().log(), "warningCollision: no physics world; the look-ahead warning is off");
    return;
  }
  std::optional<RaycastHit> hit =
      physics->raycast(transform().position(), transform().forward(), static_cast<float>(distToDest));
  if (!hit) {
    // This also clears a warning lit by the shoal trigger.
    indicator_.show(false);
    return;
  }
  // A hit on anything else (a rock with no hazard, a ship) leaves the indicator as it was.
  if (const collisionDamage* hazard = hit->object ? hit->object->getComponent<collisionDamage>() : nullptr)
    indicator_.warnOf(collisionDamage::textKey(hazard->hazard));
}

void warningCollision::registerType(TypeRegistry& registry) {
  registry.add<warningCollision>("warningCollision")
      .field("stateDetectCollision", &warningCollision::stateDetectCollision,
             "the collision-warning indicator, looked up before the first frame")
      .field("distToDest", &warningCollision::distToDest, {"how far ahead the ray looks", "units", between(1, 1000)});
}

}  // namespace bs
