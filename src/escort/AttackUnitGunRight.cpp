/*
 * Each frame passes this gun's own values and the state of its sensor to the cycle in
 * BroadsideGunCycle, which decides on reload, flash and shot. The sensor is looked up once at
 * start, so the frame code works from the kept handle. A gun without a sensor still goes through
 * the cycle, but as one that sees no enemy.
 */
#include "escort/AttackUnitGunRight.h"

#include "enemy/BroadsideGunCycle.h"
#include "escort/hitGunsUnitRight.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void AttackUnitGunRight::onStart() {
  show(spriteFireUnitGR, false);
  _hitGunsUnitGR_ = Handle<hitGunsUnitRight>(getComponentInParent<hitGunsUnitRight>());
  if (!_hitGunsUnitGR_)
    noSensor_.write(scene().log(), object().path() + ": no hitGunsUnitRight here or above; never fires");
}

void AttackUnitGunRight::OnFireShipUnitGR() {
  hitGunsUnitRight* seen = sensor();
  // The pointer is tested before the flag is read, as the sensor may be missing.
  BroadsideGunCycle::frame(*this, fields(), seen && seen->_canFireUnitGR, time().deltaTime);
}

// The values go in by position, so their order must match what GunFields expects; four neighbours
// here are floats, and swapping two of them would still compile.
GunFields AttackUnitGunRight::fields() {
  return {yadroUnitGR,    spriteFireUnitGR,     curFireRateUnitGR, fireRateUnitGR,
          nextFireUnitGR, velocityYadroUnitGR_, canFireUnitGR_,    noBall_};
}

void AttackUnitGunRight::registerType(TypeRegistry& registry) {
  registry.add<AttackUnitGunRight>("AttackUnitGunRight")
      .field("yadroUnitGR", &AttackUnitGunRight::yadroUnitGR, "cannonball template, a rigid body")
      .field("spriteFireUnitGR", &AttackUnitGunRight::spriteFireUnitGR, "muzzle flash, shown for a second after a shot")
      .field("curFireRateUnitGR", &AttackUnitGunRight::curFireRateUnitGR, {"reload time between shots", "s", above(0)})
      .field("fireRateUnitGR", &AttackUnitGunRight::fireRateUnitGR,
             {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireUnitGR", &AttackUnitGunRight::nextFireUnitGR, {"muzzle-flash countdown", "s"})
      .state("velocityYadroUnitGR", &AttackUnitGunRight::velocityYadroUnitGR_, {"cannonball speed", "units/s"})
      .state("canFireUnitGR", &AttackUnitGunRight::canFireUnitGR_, {"the gun is loaded"});
}

}  // namespace bs
