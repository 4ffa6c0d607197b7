#pragma once

#include <optional>
#include <string>

#include "battery/BallisticLaunch.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// What both coastal battery variants share: a turret that turns toward its target, a
// muzzle at a fixed elevation, the ballistic launch speed, the reload and flash
// countdowns and the firing step. The variants differ in how they choose targets and how
// often the firing step runs.
class BatteryGun : public Component {
 public:
  Handle<SceneObject> Turret;
  Handle<SceneObject> SpawnBullet;
  Handle<SceneObject> curTargetUnit;
  float AngleInDegress = 20.0f;
  TemplateRef yadro;
  Handle<SceneObject> spriteFire;

  void onCreate() override;

  // Sets the muzzle's local rotation to the elevation.
  void setElevation();

  float g() const { return g_; }
  float curFireRate() const { return curFireRate_; }
  float fireRate() const { return fireRate_; }
  float nextFire() const { return nextFire_; }
  bool canFire() const { return canFire_; }
  // The speed of the last firing step; empty when the target was out of reach.
  std::optional<float> launchSpeed() const { return launchSpeed_; }

 protected:
  explicit BatteryGun(float reloadTime) : curFireRate_(reloadTime) {}

  // The firing step: reload, flash, aim and compute the speed, then fire when an enemy is
  // in the volume and the gun is loaded. reloadStep and flashStep are what one step takes
  // off the reload and flash countdowns, seconds. True when a ball was fired. A target the
  // speed rule gives no speed for is aimed at but not fired on; the gun stays loaded and
  // the countdowns run on as usual.
  bool shotFire(float reloadStep, float flashStep);
  void hideFlash();
  // A target taken and not sunk (a removed ship's handle reads null only from the frame's end).
  bool hasTarget() const { return curTargetUnit && !curTargetUnit->removed(); }
  static bool isEnemy(const SceneObject& other);

  template <typename T>
  static TypeBuilder<T> addCommonFields(TypeBuilder<T> builder);

  float g_ = -9.81f;
  float curFireRate_;
  float fireRate_ = 0.0f;
  float nextFire_ = 0.0f;
  bool canFire_ = false;

 private:
  void countDown(float reloadStep, float flashStep);
  void aim(const SceneObject& target);
  bool fire(float speed);

  std::optional<float> launchSpeed_;
  OneTimeNote noTurret_, noBall_;
};

template <typename T>
TypeBuilder<T> BatteryGun::addCommonFields(TypeBuilder<T> builder) {
  builder.field("Turret", &BatteryGun::Turret, "the part that turns toward the target, yaw only")
      .field("SpawnBullet", &BatteryGun::SpawnBullet, "the muzzle under the turret; carries the elevation")
      .field("curTargetUnit", &BatteryGun::curTargetUnit, "the current target")
      // At 90 degrees or more no launch speed carries a ball to the target.
      .field("AngleInDegress", &BatteryGun::AngleInDegress,
             {"muzzle elevation above the horizontal", "degrees", FieldRange{.min = 0.0, .max = 90.0, .maxOpen = true}})
      .field("yadro", &BatteryGun::yadro, "cannonball template, carrying a Rigidbody")
      .field("spriteFire", &BatteryGun::spriteFire, "muzzle flash, shown for a second after a shot")
      .state("g", &BatteryGun::g_, {"vertical gravity, read from the physics when created", "units/s²"})
      .state("curFireRate", &BatteryGun::curFireRate_, {"reload time", "s"})
      .state("fireRate", &BatteryGun::fireRate_, {"reload countdown; loaded at 0 or below", "s"})
      .state("nextFire", &BatteryGun::nextFire_, {"muzzle-flash countdown", "s"})
      .state("canFire", &BatteryGun::canFire_, "an enemy is inside the battery's volume")
      .state("launchSpeed", &BatteryGun::launchSpeed_,
             {"speed worked out at the last firing step; null when the rule gave none", "units/s"})
      .function("LaunchSpeed", &BallisticLaunch::speed,
                "horizontal distance and height difference of the target from the turret, elevation in degrees, "
                "vertical gravity; gives the launch speed, or null where the rule gives none");
  return builder;
}

}  // namespace bs
