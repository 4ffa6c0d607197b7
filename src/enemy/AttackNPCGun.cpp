#include "enemy/AttackNPCGun.h"

#include <string>

#include "enemy/BroadsideGunCycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

template <typename Side>
void AttackNPCGun<Side>::onStart() {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  show(this->*flash, false);
  sensor_ = Handle<Sensor>(getComponentInParent<Sensor>());
  if (!sensor_) {
    noSensor_.write(scene().log(), object().path() + ": no hitGunsNPC" + Side::kSide + " here or above; never fires");
  }
}

template <typename Side>
void AttackNPCGun<Side>::OnFireShipNPC() {
  Sensor* seen = sensor();
  BroadsideGunCycle::frame(*this, fields(), seen && seen->raised(), time().deltaTime);
}

template <typename Side>
GunFields AttackNPCGun<Side>::fields() {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  return {this->*ball,           this->*flash,   this->*reloadTime, this->*countdown,
          this->*flashCountdown, velocityYadro_, canFire_,          noBall_};
}

template <typename Side>
void AttackNPCGun<Side>::registerType(TypeRegistry& registry) {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  const std::string g = Side::kEnding;
  registry.add<AttackNPCGun>(std::string("AttackNPCGun") + Side::kSide)
      .field("yadroNPC" + g, ball, "cannonball template, a rigid body")
      .field("spriteFireNPC" + g, flash, "muzzle flash, shown for a second after a shot")
      .field("curFireRateNPC" + g, reloadTime, {"reload time between shots", "s", above(0)})
      .field("fireRateNPC" + g, countdown, {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFireNPC" + g, flashCountdown, {"muzzle-flash countdown", "s"});
}

template class AttackNPCGun<AttackNPCGunLeftFields>;
template class AttackNPCGun<AttackNPCGunRightFields>;

}  // namespace bs
