/*
 * Turns ship contacts with the trigger into one flag on the island interface: enter and exit both
 * go through mark, which filters by tag and writes true or false.
 */
#include "zones/CheckPosPlayerPort.h"

#include "island/InterfaceOstrov.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "zones/ShipTags.h"

namespace bs {

void CheckPosPlayerPort::onStart() {
  // Searches only when the handle is unset, so a reference given by the scene is kept.
  if (!_interfaceOstrov) _interfaceOstrov = scene().findComponent<InterfaceOstrov>(true);
}

void CheckPosPlayerPort::onTriggerEnter(SceneObject& other) { mark(other, true); }

void CheckPosPlayerPort::onTriggerExit(SceneObject& other) { mark(other, false); }

void CheckPosPlayerPort::mark(SceneObject& other, bool onSite) {
  if (!ShipTags::anyShip(other)) return;
  if (!_interfaceOstrov) onStart();  // a contact may come before the first frame
  // With no island interface found the contact is dropped, and the next one searches again.
  if (InterfaceOstrov* island = _interfaceOstrov.get()) island->_enterPosPlayerToPort = onSite;
}

void CheckPosPlayerPort::registerType(TypeRegistry& registry) {
  registry.add<CheckPosPlayerPort>("CheckPosPlayerPort")
      .field("_interfaceOstrov", &CheckPosPlayerPort::_interfaceOstrov,
             {"the island interface told of ships on the port's site; unset: found in the scene"});
}

}  // namespace bs
