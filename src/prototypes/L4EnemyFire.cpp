/*
 * Counts down game time and, each time it runs out, casts one ray from the sighting object. The
 * only outcome of a hit is a log line; nothing is fired or changed.
 */
#include "prototypes/L4EnemyFire.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/Tags.h"

namespace bs {

// Overwrites whatever value the scene gave coolDown, so the first look comes a full interval after
// the start.
void L4EnemyFire::onStart() { coolDown = kInterval; }

void L4EnemyFire::onFrame() {
  coolDown -= time().deltaTime;
  if (coolDown > 0.0f) return;
  look();
  // Starts from the full interval again, so time overshot within the frame is dropped.
  coolDown = kInterval;
}

void L4EnemyFire::look() {
  SceneObject* sight = gunEnemy.get();
  PhysicsWorld* physics = services().physics;
  if (!sight || !physics) return;
  const Transform& from = sight->transform();
  std::optional<RaycastHit> hit = physics->raycast(from.position(), from.forward(), kSightRange);
  if (hit && hit->distance > 0.0f && hit->object && hit->object->compareTag(Tags::kUnit)) {
    services().log->info("В прицеле Enemy");
  }
}

void L4EnemyFire::registerType(TypeRegistry& registry) {
  registry.add<L4EnemyFire>("L4EnemyFire")
      .field("gunEnemy", &L4EnemyFire::gunEnemy, "the sighting point: it looks along its forward axis")
      .field("coolDown", &L4EnemyFire::coolDown, {"time to the next look; 3 at start", "s"});
}

}  // namespace bs
