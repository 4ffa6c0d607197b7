#include "escort/AttackUnitGun.h"

#include <string>

#include "enemy/BroadsideGunCycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

template <typename Side>
void AttackUnitGun<Side>::onStart() {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  show(this->*flash, false);
  sensor_ = Handle<Sensor>(getComponentInParent<Sensor>());
  if (!sensor_) {
    noSensor_.write(scene().log(), object().path() + ": no hitGunsUnit" + Side::kSide + " here or above; never fires");
  }
}

template <typename Side>
void AttackUnitGun<Side>::OnFireShipUnit() {
  Sensor* seen = sensor();
  BroadsideGunCycle::frame(*this, fields(), seen && seen->raised(), time().deltaTime);
}

template <typename Side>
GunFields AttackUnitGun<Side>::fields() {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  return {this->*ball,           this->*flash,   this->*reloadTime, this->*countdown,
          this->*flashCountdown, velocityYadro_, canFire_,          noBall_};
}

template <typename Side>
void AttackUnitGun<Side>::registerType(TypeRegistry& registry) {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  const std::string g = Side::kEnding;
  registry.add<AttackUnitGun>(std::string("AttackUnitGun") + Side::kSide)
      .field("yadroUnit" + g, ball, "cannonball template, a rigid body")
      .field("spriteFireUnit" + g, flash, "muzzle flash, shown for a second after a shot")
      .field("curFireRateUnit" + g, reloadTime, {"reload time between shots", "s", above(0)})
      .field("fireRateUnit" + g, countdown, {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireUnit" + g, flashCountdown, {"muzzle-flash countdown", "s"})
      .state("velocityYadroUnit" + g, &AttackUnitGun::velocityYadro_, {"cannonball speed", "units/s"})
      .state("canFireUnit" + g, &AttackUnitGun::canFire_, {"the gun is loaded"});
}

template class AttackUnitGun<AttackUnitGunLeftFields>;
template class AttackUnitGun<AttackUnitGunRightFields>;

}  // namespace bs
