/*
 * Registers both coastal battery variants with the type registry, one static call for each.
 */
#include "battery/BatteryComponents.h"

#include "battery/BattaryFireGun1.h"
#include "battery/BattaryFireTrigger.h"

namespace bs {

void registerBatteryComponents(TypeRegistry& types) {
  BattaryFireGun1::registerType(types);
  BattaryFireTrigger::registerType(types);
}

}  // namespace bs
