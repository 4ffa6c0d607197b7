#pragma once

#include <string>

#include "enemy/BroadsideGunCycle.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// A gun of one broadside that fires by itself: an enemy ship's (AttackNPCGunLeft/Right) or
// the escort's (AttackUnitGunLeft/Right). It fires a cannonball along its own forward axis
// once it is loaded and its side's sensor is raised, then reloads. Side holds the side's
// fields under their registered names and says how they are spelled: kType ("AttackNPCGun")
// and kSide ("Left") make the type name, kStem ("NPC") and kEnding ("GL") the field names
// (fireRateNPCGL), kSensor the sensor's type name, kShowsState whether the loaded state and
// the ball's speed are shown to scripts.
template <typename Side>
class SelfFiringGun : public Component, public Side {
 public:
  using Sensor = typename Side::Sensor;

  void onStart() override;
  void onFrame() override { fire(); }

  // The gun cycle of one frame: reload, flash, and fire when ready.
  void fire() {
    Sensor* seen = sensor();
    BroadsideGunCycle::frame(*this, fields(), seen && seen->raised(), time().deltaTime);
  }

  bool loaded() const { return canFire_; }
  float ballSpeed() const { return velocityYadro_; }
  Sensor* sensor() const { return sensor_.get(); }

  static void registerType(TypeRegistry& registry);

 private:
  GunFields fields() {
    auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
    return {this->*ball,           this->*flash,   this->*reloadTime, this->*countdown,
            this->*flashCountdown, velocityYadro_, canFire_,          noBall_};
  }

  Handle<Sensor> sensor_;
  float velocityYadro_ = 40.0f;  // cannonball speed, world units per second
  bool canFire_ = true;
  OneTimeNote noSensor_, noBall_;
};

template <typename Side>
void SelfFiringGun<Side>::onStart() {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  show(this->*flash, false);
  sensor_ = Handle<Sensor>(getComponentInParent<Sensor>());
  if (!sensor_) {
    noSensor_.write(scene().log(), object().path() + ": no " + Side::kSensor + " here or above; never fires");
  }
}

template <typename Side>
void SelfFiringGun<Side>::registerType(TypeRegistry& registry) {
  auto [ball, flash, reloadTime, countdown, flashCountdown] = Side::members();
  const std::string stem = Side::kStem;
  const std::string g = Side::kEnding;
  auto type = registry.add<SelfFiringGun>(std::string(Side::kType) + Side::kSide);
  type.field("yadro" + stem + g, ball, "cannonball template, a rigid body")
      .field("spriteFire" + stem + g, flash, "muzzle flash, shown for a second after a shot")
      .field("curFireRate" + stem + g, reloadTime, {"reload time between shots", "s", above(0)})
      .field("fireRate" + stem + g, countdown, {"reload countdown; the gun is loaded once it is down to 0", "s"})
      .field("nextFire" + stem + g, flashCountdown, {"muzzle-flash countdown", "s"});
  if constexpr (Side::kShowsState) {
    type.state("velocityYadro" + stem + g, &SelfFiringGun::velocityYadro_, {"cannonball speed", "units/s"})
        .state("canFire" + stem + g, &SelfFiringGun::canFire_, {"the gun is loaded"});
  }
}

}  // namespace bs
