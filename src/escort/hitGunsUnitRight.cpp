/*
 * Passes the right sensor's trigger reports to the rule shared by both broadsides, along with its
 * own flag, which AttackUnitGunRight reads on each frame.
 */
#include "escort/hitGunsUnitRight.h"

#include "escort/EscortSensorRule.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void hitGunsUnitRight::onTriggerStay(SceneObject& other) { EscortSensorRule::stay(_canFireUnitGR, other); }

void hitGunsUnitRight::onTriggerExit(SceneObject& other) { EscortSensorRule::leave(_canFireUnitGR, other); }

void hitGunsUnitRight::registerType(TypeRegistry& registry) {
  registry.add<hitGunsUnitRight>("hitGunsUnitRight")
      .field("_canFireUnitGR", &hitGunsUnitRight::_canFireUnitGR,
             "raised while an enemy ship is in the right guns' line of fire");
}

}  // namespace bs
