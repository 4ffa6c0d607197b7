#pragma once

#include "battery/BatteryGun.h"

namespace bs {

// A coastal battery that takes as its target the enemy ship reported inside its volume
// and runs its firing step once a second: a shot every 7 seconds while an enemy stays in.
class BattaryFireGun1 : public BatteryGun {
 public:
  static constexpr float kReloadTime = 7.0f;   // seconds between shots
  static constexpr float kStepSeconds = 1.0f;  // game seconds between firing steps
  static constexpr float kFlashStep = 0.5f;    // taken off the flash countdown per step, seconds

  BattaryFireGun1() : BatteryGun(kReloadTime) {}

  void onStart() override;
  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  // One firing step (what the aiming routine runs each second while it has a target).
  bool OnShotFire() { return shotFire(kStepSeconds, kFlashStep); }

  static void registerType(TypeRegistry& registry);

 private:
  Routine RotateGunToEnemyCoroutine();
};

}  // namespace bs
