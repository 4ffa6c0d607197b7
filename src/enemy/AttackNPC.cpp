/*
 * Runs a single gun from the _canFireEnemyGL flag of the hitGunsNPC on its object or above.
 * onStart hides the flash and finds that sensor; each frame then hands the gun's fields, the flag
 * and the frame time to BroadsideGunCycle, which the left and right guns use too.
 */
#include "enemy/AttackNPC.h"

#include "enemy/BroadsideGunCycle.h"
#include "enemy/hitGunsNPC.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void AttackNPC::onStart() {
  show(spriteFireNPC, false);
  // Looked up once, so a sensor added above the gun later is not noticed.
  _hitGunsNPC_ = Handle<hitGunsNPC>(getComponentInParent<hitGunsNPC>());
  if (!_hitGunsNPC_) {
    noSensor_.write(scene().log(), object().path() + ": no hitGunsNPC here or above; never fires");
  }
}

hitGunsNPC* AttackNPC::sensor() const { return _hitGunsNPC_.get(); }

void AttackNPC::OnFireShipNPC() {
  hitGunsNPC* seen = sensor();
  BroadsideGunCycle::frame(*this, fields(), seen && seen->_canFireEnemyGL, time().deltaTime);
}

// The values are matched by position, and several neighbours are floats: a swapped pair would
// still compile.
GunFields AttackNPC::fields() {
  return {yadroNPC, spriteFireNPC, curFireRateNPC, fireRateNPC,
          nextFireNPC, velocityYadroNPC_, canFireNPC_, noBall_};
}

void AttackNPC::registerType(TypeRegistry& registry) {
  registry.add<AttackNPC>("AttackNPC")
      .field("yadroNPC", &AttackNPC::yadroNPC, "cannonball template, a rigid body")
      .field("spriteFireNPC", &AttackNPC::spriteFireNPC, "muzzle flash, shown for a second after a shot")
      .field("curFireRateNPC", &AttackNPC::curFireRateNPC, {"reload time between shots", "s", above(0)})
      .field("fireRateNPC", &AttackNPC::fireRateNPC, {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireNPC", &AttackNPC::nextFireNPC, {"muzzle-flash countdown", "s"});
}

}  // namespace bs
