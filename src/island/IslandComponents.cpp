/*
 * Forwards the island's type registration to the interface component's own registerType.
 */
#include "island/IslandComponents.h"

#include "island/InterfaceOstrov.h"

namespace bs {

void registerIslandComponents(TypeRegistry& registry) { InterfaceOstrov::registerType(registry); }

}  // namespace bs
