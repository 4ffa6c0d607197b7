/*
 * Registers the escort's component types by calling each class's own registerType on the registry
 * passed in. A new escort component needs its own call in this list to be registered with the
 * others.
 */
#include "escort/EscortComponents.h"

#include "escort/AttackUnitGunLeft.h"
#include "escort/AttackUnitGunRight.h"
#include "escort/RotatePosShipUnitPatrol.h"
#include "escort/StateUnitAtack.h"
#include "escort/hitGunsUnitLeft.h"
#include "escort/hitGunsUnitRight.h"

namespace bs {

void registerEscortComponents(TypeRegistry& registry) {
  StateUnitAtack::registerType(registry);
  hitGunsUnitLeft::registerType(registry);
  hitGunsUnitRight::registerType(registry);
  AttackUnitGunLeft::registerType(registry);
  AttackUnitGunRight::registerType(registry);
  RotatePosShipUnitPatrol::registerType(registry);
}

}  // namespace bs
