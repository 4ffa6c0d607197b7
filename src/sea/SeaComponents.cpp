/*
 * Passes the registry on to Landmass, which describes its own fields.
 */
#include "sea/SeaComponents.h"

#include "platform/scene/TypeRegistry.h"
#include "sea/Landmass.h"

namespace bs {

void registerSeaComponents(TypeRegistry& registry) { Landmass::registerType(registry); }

}  // namespace bs
