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
  runGun(nextFireSGR, fireRateSGR, canFireSGR, helm ? &helm->fireRateGunPlRight : nullptr);
}

void OneShotGunsRight::registerType(TypeRegistry& registry) {
  using G = OneShotGunsRight;
  registry.add<G>("OneShotGunsRight")
      .field("_onGunsFireRight", &G::_onGunsFireRight, "the helm whose right countdown sets the cooldown")
      .field("yadro", &G::yadro, "cannonball template")
      .field("spriteFire", &G::spriteFire, "muzzle flash object")
      .field("nextFireSGR", &G::nextFireSGR, "seconds the muzzle flash stays visible")
      .field("fireRateSGR", &G::fireRateSGR, "seconds until the gun fires next")
      .field("velocityYadro", &G::velocityYadro, "launch speed, units per second, 0 to 500")
      .field("canFireSGR", &G::canFireSGR);
}

}  // namespace bs
