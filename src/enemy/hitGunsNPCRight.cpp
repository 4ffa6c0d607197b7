/*
 * Passes the volume's stay and exit events to EnemySensorRule, which writes the right flag by
 * reference.
 */
#include "enemy/hitGunsNPCRight.h"

#include "enemy/EnemySensorRule.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// If the player's ship is reported first and a solid object that is no target second, the flag
// ends false; in the other order it ends true.
void hitGunsNPCRight::onTriggerStay(SceneObject& other) { EnemySensorRule::stay(_canFireEnemyGR, other); }

void hitGunsNPCRight::onTriggerExit(SceneObject& other) { EnemySensorRule::leave(_canFireEnemyGR, other); }

void hitGunsNPCRight::registerType(TypeRegistry& registry) {
  registry.add<hitGunsNPCRight>("hitGunsNPCRight")
      .field("_canFireEnemyGR", &hitGunsNPCRight::_canFireEnemyGR,
             "raised while the player's ship or the escort is in the right guns' line of fire");
}

}  // namespace bs
