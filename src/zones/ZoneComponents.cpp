/*
 * Gathers the registerType calls of five component types behind one function, so a caller needs
 * just this header to add them to a registry.
 */
#include "zones/ZoneComponents.h"

#include "zones/ChangeResourceHeath.h"
#include "zones/CheckPosPlayerPort.h"
#include "zones/OstrovMenu.h"
#include "zones/resDestroy.h"
#include "zones/resWreckage.h"

namespace bs {

void registerZoneComponents(TypeRegistry& registry) {
  CheckPosPlayerPort::registerType(registry);
  OstrovMenu::registerType(registry);
  ChangeResourceHeath::registerType(registry);
  resDestroy::registerType(registry);
  resWreckage::registerType(registry);
}

}  // namespace bs
