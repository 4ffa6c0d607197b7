#include "battery/BattaryFireGun1.h"

#include "enemy/EnemySensorRule.h"
#include "platform/scene/SceneObject.h"

namespace bs {

void BattaryFireGun1::onStart() {
  startRoutine(RotateGunToEnemyCoroutine());
  hideFlash();
}

Routine BattaryFireGun1::RotateGunToEnemyCoroutine() {
  for (;;) {
    co_await waitSeconds(kStepSeconds);
    setElevation();
    if (hasTarget()) OnShotFire();
  }
}

// Volumes in range (the ships' own sensors among them) are not targets and have no say.
void BattaryFireGun1::onTriggerStay(SceneObject& other) {
  if (EnemySensorRule::volumeOnly(other)) return;
  // Any other solid object in range clears the flag: the last report of a step decides.
  canFire_ = isEnemy(other);
  if (canFire_) curTargetUnit = other.handle();
}

// The target stays assigned: the turret keeps following it out of range.
void BattaryFireGun1::onTriggerExit(SceneObject& other) {
  if (isEnemy(other)) canFire_ = false;
}

void BattaryFireGun1::registerType(TypeRegistry& registry) {
  addCommonFields(registry.add<BattaryFireGun1>("BattaryFireGun1"));
}

}  // namespace bs
