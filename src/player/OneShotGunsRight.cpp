/*
 * Ties a right gun to the helm's right reload countdown, with the helm found at start if unset and
 * its countdown passed to runGun each frame.
 */
#include "player/OneShotGunsRight.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "player/MovePlayerController.h"

namespace bs {

void OneShotGunsRight::onStart() {
  if (!_onGunsFireRight) _onGunsFireRight = scene().findComponent<MovePlayerController>(true);
}

void OneShotGunsRight::onFrame() {
  MovePlayerController* helm = _onGunsFireRight.get();
  // This countdown stands still while the left side is selected, because FillReloadTxtRight
  // requires _canFireGunPlLeft to be down; the pointer then keeps giving the value at which it
  // stopped. With no helm it is nullptr.
  runGun(nextFireSGR, fireRateSGR, canFireSGR, helm ? &helm->fireRateGunPlRight : nullptr);
}

void OneShotGunsRight::registerType(TypeRegistry& registry) {
  using G = OneShotGunsRight;
  TypeBuilder<G> type = registry.add<G>("OneShotGunsRight");
  type.field("_onGunsFireRight", &G::_onGunsFireRight,
             "the helm whose right reload countdown gives the cooldown; found in the scene when unset");
  addCommonFields(type)
      .field("nextFireSGR", &G::nextFireSGR, {"time the muzzle flash still shows", "s"})
      .field("fireRateSGR", &G::fireRateSGR, {"time until the gun fires next", "s"})
      .field("canFireSGR", &G::canFireSGR, "ready to fire in this frame");
}

}  // namespace bs
