/*
 * Ties a left broadside gun to the common gun cycle. onStart hides the muzzle flash and takes the
 * nearest hitGunsNPCLeft from its object or above; from then on each frame reads that sensor's
 * flag and passes it on with the gun's own fields. The countdowns and the loaded flag belong to
 * the gun, so guns under one sensor reload separately.
 */
#include "enemy/AttackNPCGunLeft.h"

#include "enemy/BroadsideGunCycle.h"
#include "enemy/hitGunsNPCLeft.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void AttackNPCGunLeft::onStart() {
  show(spriteFireNPCGL, false);
  _hitGunsNPCGL_ = Handle<hitGunsNPCLeft>(getComponentInParent<hitGunsNPCLeft>());
  if (!_hitGunsNPCGL_) {
    noSensor_.write(scene().log(), object().path() + ": no hitGunsNPCLeft here or above; never fires");
  }
}

hitGunsNPCLeft* AttackNPCGunLeft::sensor() const { return _hitGunsNPCGL_.get(); }

void AttackNPCGunLeft::OnFireShipNPCGL() {
  hitGunsNPCLeft* seen = sensor();
  // The null test comes first, so a gun without a sensor passes false and the cycle is still
  // called each frame.
  BroadsideGunCycle::frame(*this, fields(), seen && seen->_canFireEnemyGL, time().deltaTime);
}

// Keep this order in step with GunFields: reload time, reload countdown, flash countdown and ball
// speed are all floats, so a mix-up gives no type error.
GunFields AttackNPCGunLeft::fields() {
  return {yadroNPCGL, spriteFireNPCGL, curFireRateNPCGL, fireRateNPCGL,
          nextFireNPCGL, velocityYadroNPCGL_, canFireNPCGL_, noBall_};
}

void AttackNPCGunLeft::registerType(TypeRegistry& registry) {
  registry.add<AttackNPCGunLeft>("AttackNPCGunLeft")
      .field("yadroNPCGL", &AttackNPCGunLeft::yadroNPCGL, "cannonball template, a rigid body")
      .field("spriteFireNPCGL", &AttackNPCGunLeft::spriteFireNPCGL, "muzzle flash, shown for a second after a shot")
      .field("curFireRateNPCGL", &AttackNPCGunLeft::curFireRateNPCGL, {"reload time between shots", "s", above(0)})
      .field("fireRateNPCGL", &AttackNPCGunLeft::fireRateNPCGL,
             {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireNPCGL", &AttackNPCGunLeft::nextFireNPCGL, {"muzzle-flash countdown", "s"});
}

}  // namespace bs
