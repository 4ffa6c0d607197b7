/*
 * Supplies the resource spot's share of a pickup, a flag raised on the level controller;
 * FindPickup does the guarding, notice, time stop and removal.
 */
#include "zones/resDestroy.h"

#include "level/GameManager.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void resDestroy::pickUp(GameManager& level) { level._openMenuFindResource = true; }

void resDestroy::registerType(TypeRegistry& registry) {
  registry.add<resDestroy>("resDestroy")
      .field("_openMenuRes", &resDestroy::_openMenuRes, {"the level controller; unset: found in the scene"})
      .state("taken", &resDestroy::taken_, {"the spot has been picked up"});
}

}  // namespace bs
