/*
 * Passes the left sensor's trigger reports to the rule shared by both broadsides, along with its
 * own flag, which the rule writes in place for the left guns.
 */
#include "escort/hitGunsUnitLeft.h"

#include "escort/EscortSensorRule.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void hitGunsUnitLeft::onTriggerStay(SceneObject& other) { EscortSensorRule::stay(_canFireUnitGL, other); }

void hitGunsUnitLeft::onTriggerExit(SceneObject& other) { EscortSensorRule::leave(_canFireUnitGL, other); }

void hitGunsUnitLeft::registerType(TypeRegistry& registry) {
  registry.add<hitGunsUnitLeft>("hitGunsUnitLeft")
      .field("_canFireUnitGL", &hitGunsUnitLeft::_canFireUnitGL,
             "raised while an enemy ship is in the left guns' line of fire");
}

}  // namespace bs
