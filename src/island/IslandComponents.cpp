/*
 * Registers the island interface and the objective line with the given type registry.
 */
#include "island/IslandComponents.h"

#include "island/InterfaceOstrov.h"
#include "island/ObjectiveLine.h"

namespace bs {

void registerIslandComponents(TypeRegistry& registry) {
  InterfaceOstrov::registerType(registry);
  ObjectiveLine::registerType(registry);
}

}  // namespace bs
