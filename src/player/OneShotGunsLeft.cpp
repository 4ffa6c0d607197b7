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
  runGun(nextFireSGL, fireRateSGL, canFireSGL, helm ? &helm->fireRateGunPlLeft : nullptr);
}

void OneShotGunsLeft::registerType(TypeRegistry& registry) {
  using G = OneShotGunsLeft;
  registry.add<G>("OneShotGunsLeft")
      .field("_onGunsFireLeft", &G::_onGunsFireLeft, "the helm whose left countdown sets the cooldown")
      .field("yadro", &G::yadro, "cannonball template")
      .field("spriteFire", &G::spriteFire, "muzzle flash object")
      .field("nextFireSGL", &G::nextFireSGL, "seconds the muzzle flash stays visible")
      .field("fireRateSGL", &G::fireRateSGL, "seconds until the gun fires next")
      .field("velocityYadro", &G::velocityYadro, "launch speed, units per second, 0 to 500")
      .field("canFireSGL", &G::canFireSGL);
}

}  // namespace bs
