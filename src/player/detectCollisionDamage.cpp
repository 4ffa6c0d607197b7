/*
 * Turns trigger contacts with "Grund" objects into the shoal warning: entering one shows the words
 * for its hazard, leaving one hides the indicator. onStart has to find the indicator first, as
 * both handlers work through it.
 */
#include "player/detectCollisionDamage.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/collisionDamage.h"
#include "shared/Tags.h"

namespace bs {

void detectCollisionDamage::onStart() {
  indicator_.find(scene(), "detectCollisionDamage");
  // Taken after find(), so the public field refers to the object that was looked up.
  stateDetectCollision = Handle<SceneObject>(indicator_.object());
}

void detectCollisionDamage::onTriggerEnter(SceneObject& other) {
  if (!other.compareTag(Tags::kGrund)) return;
  // Land with no hazard of its own is a shore.
  const collisionDamage* hazard = other.getComponent<collisionDamage>();
  // A reef volume gives "hazard.reef"; tagged land without a collisionDamage component gives
  // "hazard.shore".
  indicator_.warnOf(collisionDamage::textKey(hazard ? hazard->hazard : collisionDamage::Hazard::Shore));
}

void detectCollisionDamage::onTriggerExit(SceneObject& other) {
  if (other.compareTag(Tags::kGrund)) indicator_.show(false);
}

void detectCollisionDamage::registerType(TypeRegistry& registry) {
  registry.add<detectCollisionDamage>("detectCollisionDamage")
      .field("stateDetectCollision", &detectCollisionDamage::stateDetectCollision,
             "the collision-warning indicator, looked up before the first frame");
}

}  // namespace bs
