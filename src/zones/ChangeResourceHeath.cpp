/*
 * Flips the active flag of two panels whenever the registered operation runs; both handles are
 * declared as fields so that a scene can fill them.
 */
#include "zones/ChangeResourceHeath.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void ChangeResourceHeath::ChangeParanRersource() {
  for (const Handle<SceneObject>* panel : {&PlResource, &PlHealth}) {
    // Each panel flips from its own state, so one shown and one hidden swap places.
    if (SceneObject* target = panel->get()) target->setActive(!target->activeSelf());
  }
}

void ChangeResourceHeath::registerType(TypeRegistry& registry) {
  using C = ChangeResourceHeath;
  registry.add<C>("ChangeResourceHeath")
      .field("PlResource", &C::PlResource, {"the resource panel of the level screen"})
      .field("PlHealth", &C::PlHealth, {"the health panel of the level screen"})
      .operation("ChangeParanRersource", &C::ChangeParanRersource);
}

}  // namespace bs
