/*
 * Ties a left gun to the helm's left reload countdown: onStart finds the helm if none was set, and
 * each frame hands the gun's own timers and that countdown to runGun.
 */
#include "player/OneShotGunsLeft.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "player/MovePlayerController.h"

namespace bs {

void OneShotGunsLeft::onStart() {
  if (!_onGunsFireLeft) _onGunsFireLeft = scene().findComponent<MovePlayerController>(true);
}

void OneShotGunsLeft::onFrame() {
  MovePlayerController* helm = _onGunsFireLeft.get();
  // The countdown goes in by address, so a value changed by the helm's fixed step is seen here
  // without copying it into the gun. With no helm, runGun gets nullptr.
  runGun(nextFireSGL, fireRateSGL, canFireSGL, helm ? &helm->fireRateGunPlLeft : nullptr);
}

void OneShotGunsLeft::registerType(TypeRegistry& registry) {
  using G = OneShotGunsLeft;
  TypeBuilder<G> type = registry.add<G>("OneShotGunsLeft");
  type.field("_onGunsFireLeft", &G::_onGunsFireLeft,
             "the helm whose left reload countdown gives the cooldown; found in the scene when unset");
  addCommonFields(type)
      .field("nextFireSGL", &G::nextFireSGL, {"time the muzzle flash still shows", "s"})
      .field("fireRateSGL", &G::fireRateSGL, {"time until the gun fires next", "s"})
      .field("canFireSGL", &G::canFireSGL, "ready to fire in this frame");
}

}  // namespace bs
