/*
 * Starts one routine that waits out the lifetime and then removes the whole object, not just this
 * component.
 */
#include "effects/SalutFireOff.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void SalutFireOff::onStart() { startRoutine(removeLater()); }

Routine SalutFireOff::removeLater() {
  co_await waitSeconds(kLifetimeSeconds);
  scene().remove(object());
}

void SalutFireOff::registerType(TypeRegistry& registry) { registry.add<SalutFireOff>("SalutFireOff"); }

}  // namespace bs
