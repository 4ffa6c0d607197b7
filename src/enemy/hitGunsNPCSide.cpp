/*
 * Keeps one broadside's target flag from trigger contacts: Side picks the flag, EnemySensorRule
 * decides its value.
 */
#include "enemy/hitGunsNPCSide.h"

#include <string>

#include "enemy/EnemySensorRule.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

template <typename Side>
void hitGunsNPCSide<Side>::onTriggerStay(SceneObject& other) {
  EnemySensorRule::stay(this->*Side::flag(), other);
}

template <typename Side>
void hitGunsNPCSide<Side>::onTriggerExit(SceneObject& other) {
  // If the escort leaves while the player's ship stays inside, that ship's next stay report raises
  // the flag again.
  EnemySensorRule::leave(this->*Side::flag(), other);
}

template <typename Side>
void hitGunsNPCSide<Side>::registerType(TypeRegistry& registry) {
  registry.add<hitGunsNPCSide>(std::string("hitGunsNPC") + Side::kSide)
      .field(std::string("_canFireEnemy") + Side::kEnding, Side::flag(),
             std::string("raised while the player's ship or the escort is in the ") + Side::kSideWord +
                 " guns' line of fire");
}

// The member bodies above are templates defined in this .cpp, so other files link against these
// instantiations.
template class hitGunsNPCSide<hitGunsNPCLeftFlag>;
template class hitGunsNPCSide<hitGunsNPCRightFlag>;

}  // namespace bs
