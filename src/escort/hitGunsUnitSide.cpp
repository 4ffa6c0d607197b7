/*
 * Both of the escort's broadside sensors share these bodies, which hand trigger events to
 * EscortSensorRule together with the side's own flag. Another side would need its own
 * instantiation at the end.
 */
#include "escort/hitGunsUnitSide.h"

#include <string>

#include "escort/EscortSensorRule.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

template <typename Side>
void hitGunsUnitSide<Side>::onTriggerStay(SceneObject& other) {
  // The member pointer yields a reference, so the rule writes straight into this sensor's field.
  EscortSensorRule::stay(this->*Side::flag(), other);
}

template <typename Side>
void hitGunsUnitSide<Side>::onTriggerExit(SceneObject& other) {
  EscortSensorRule::leave(this->*Side::flag(), other);
}

template <typename Side>
void hitGunsUnitSide<Side>::registerType(TypeRegistry& registry) {
  // The left side registers as hitGunsUnitLeft with the field _canFireUnitGL.
  registry.add<hitGunsUnitSide>(std::string("hitGunsUnit") + Side::kSide)
      .field(std::string("_canFireUnit") + Side::kEnding, Side::flag(),
             std::string("raised while an enemy ship is in the ") + Side::kSideWord + " guns' line of fire");
}

template class hitGunsUnitSide<hitGunsUnitLeftFlag>;
template class hitGunsUnitSide<hitGunsUnitRightFlag>;

}  // namespace bs
