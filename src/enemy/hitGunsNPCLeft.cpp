/*
 * Passes the volume's stay and exit events to EnemySensorRule, which writes the left flag by
 * reference; nothing else is remembered between events.
 */
#include "enemy/hitGunsNPCLeft.h"

#include "enemy/EnemySensorRule.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void hitGunsNPCLeft::onTriggerStay(SceneObject& other) { EnemySensorRule::stay(_canFireEnemyGL, other); }

// With two targets inside, the exit of one lowers the flag until the next stay report of the other
// raises it again.
void hitGunsNPCLeft::onTriggerExit(SceneObject& other) { EnemySensorRule::leave(_canFireEnemyGL, other); }

void hitGunsNPCLeft::registerType(TypeRegistry& registry) {
  registry.add<hitGunsNPCLeft>("hitGunsNPCLeft")
      .field("_canFireEnemyGL", &hitGunsNPCLeft::_canFireEnemyGL,
             "raised while the player's ship or the escort is in the left guns' line of fire");
}

}  // namespace bs
