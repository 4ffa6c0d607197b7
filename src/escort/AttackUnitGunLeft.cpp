/*
 * Runs one self-firing gun of the escort on the shared BroadsideGunCycle. At the start it hides
 * the muzzle flash and looks for its sensor on its own object or above. Each OnFireShipUnitGL call
 * then advances the cycle by one frame, with the sensor's flag as the sign of a target, and the
 * cycle writes the countdowns and the loaded flag straight back into this component.
 */
#include "escort/AttackUnitGunLeft.h"

#include "enemy/BroadsideGunCycle.h"
#include "escort/hitGunsUnitLeft.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void AttackUnitGunLeft::onStart() {
  show(spriteFireUnitGL, false);
  _hitGunsUnitGL_ = Handle<hitGunsUnitLeft>(getComponentInParent<hitGunsUnitLeft>());
  if (!_hitGunsUnitGL_)
    noSensor_.write(scene().log(), object().path() + ": no hitGunsUnitLeft here or above; never fires");
}

// Meant for one call per frame: each call takes a whole deltaTime off the countdowns, so two calls
// would reload twice as fast. Without a sensor the reload and the flash still run, but no shot
// follows.
void AttackUnitGunLeft::OnFireShipUnitGL() {
  hitGunsUnitLeft* seen = sensor();
  BroadsideGunCycle::frame(*this, fields(), seen && seen->_canFireUnitGL, time().deltaTime);
}

// The order must match the members of GunFields; swapping two of the floats would still compile.
// Here curFireRateUnitGL is the fixed reload time and fireRateUnitGL the running countdown.
GunFields AttackUnitGunLeft::fields() {
  return {yadroUnitGL,    spriteFireUnitGL,     curFireRateUnitGL, fireRateUnitGL,
          nextFireUnitGL, velocityYadroUnitGL_, canFireUnitGL_,    noBall_};
}

void AttackUnitGunLeft::registerType(TypeRegistry& registry) {
  registry.add<AttackUnitGunLeft>("AttackUnitGunLeft")
      .field("yadroUnitGL", &AttackUnitGunLeft::yadroUnitGL, "cannonball template, a rigid body")
      .field("spriteFireUnitGL", &AttackUnitGunLeft::spriteFireUnitGL, "muzzle flash, shown for a second after a shot")
      .field("curFireRateUnitGL", &AttackUnitGunLeft::curFireRateUnitGL, {"reload time between shots", "s", above(0)})
      .field("fireRateUnitGL", &AttackUnitGunLeft::fireRateUnitGL,
             {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireUnitGL", &AttackUnitGunLeft::nextFireUnitGL, {"muzzle-flash countdown", "s"})
      .state("velocityYadroUnitGL", &AttackUnitGunLeft::velocityYadroUnitGL_, {"cannonball speed", "units/s"})
      .state("canFireUnitGL", &AttackUnitGunLeft::canFireUnitGL_, {"the gun is loaded"});
}

}  // namespace bs
