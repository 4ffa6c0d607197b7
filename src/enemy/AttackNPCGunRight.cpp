/*
 * Ties a right broadside gun to the common gun cycle, reading _canFireEnemyGR where the left gun
 * reads _canFireEnemyGL. The sensor is found in onStart and kept in a handle, and OnFireShipNPCGR
 * consults it anew each frame, so a change of the flag reaches the gun at its next step.
 */
#include "enemy/AttackNPCGunRight.h"

#include "enemy/BroadsideGunCycle.h"
#include "enemy/hitGunsNPCRight.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void AttackNPCGunRight::onStart() {
  show(spriteFireNPCGR, false);
  _hitGunsNPCGR_ = Handle<hitGunsNPCRight>(getComponentInParent<hitGunsNPCRight>());
  // A missing sensor is only logged: the component stays in place and its frame step goes on with
  // a false flag.
  if (!_hitGunsNPCGR_) {
    noSensor_.write(scene().log(), object().path() + ": no hitGunsNPCRight here or above; never fires");
  }
}

hitGunsNPCRight* AttackNPCGunRight::sensor() const { return _hitGunsNPCGR_.get(); }

void AttackNPCGunRight::OnFireShipNPCGR() {
  hitGunsNPCRight* seen = sensor();
  BroadsideGunCycle::frame(*this, fields(), seen && seen->_canFireEnemyGR, time().deltaTime);
}

// Filled by position, as in the left gun; a new member in GunFields has to be added at the same
// place in all three gun classes.
GunFields AttackNPCGunRight::fields() {
  return {yadroNPCGR, spriteFireNPCGR, curFireRateNPCGR, fireRateNPCGR,
          nextFireNPCGR, velocityYadroNPCGR_, canFireNPCGR_, noBall_};
}

// Ball speed and the loaded flag are not registered. The reload time is limited to values above 0.
void AttackNPCGunRight::registerType(TypeRegistry& registry) {
  registry.add<AttackNPCGunRight>("AttackNPCGunRight")
      .field("yadroNPCGR", &AttackNPCGunRight::yadroNPCGR, "cannonball template, a rigid body")
      .field("spriteFireNPCGR", &AttackNPCGunRight::spriteFireNPCGR, "muzzle flash, shown for a second after a shot")
      .field("curFireRateNPCGR", &AttackNPCGunRight::curFireRateNPCGR, {"reload time between shots", "s", above(0)})
      .field("fireRateNPCGR", &AttackNPCGunRight::fireRateNPCGR,
             {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireNPCGR", &AttackNPCGunRight::nextFireNPCGR, {"muzzle-flash countdown", "s"});
}

}  // namespace bs
