#include "battery/BattaryFireTrigger.h"

#include "enemy/EnemySensorRule.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "shared/Tags.h"

namespace bs {

void BattaryFireTrigger::onStart() {
  hideFlash();
  attackNPCBatary_ = Handle<StateNPCAtackPlayer>(scene().findComponent<StateNPCAtackPlayer>());
}

StateNPCAtackPlayer* BattaryFireTrigger::attackNPCBatary() const { return attackNPCBatary_.get(); }

void BattaryFireTrigger::onFixedStep() {
  setElevation();  // every step, with or without a target
  if (hasTarget()) {
    OnShotFire();
  } else {
    curTargetUnit = Handle<SceneObject>(SortTargets());
  }
}

bool BattaryFireTrigger::OnShotFire() {
  const float step = time().fixedDeltaTime;
  return shotFire(step, step);
}

// A ship at exactly no distance is still a candidate: "none yet" is kept apart from the
// best distance rather than stood for by 0.
SceneObject* BattaryFireTrigger::SortTargets() const {
  return scene().nearestWithTag(Tags::kEnemy, transform().position());
}

// Volumes in range (the ships' own sensors among them) are not targets and have no say.
void BattaryFireTrigger::onTriggerStay(SceneObject& other) {
  if (EnemySensorRule::volumeOnly(other)) return;
  if (isEnemy(other)) {
    mark(true);
    canFire_ = true;
  } else {
    canFire_ = false;
    curTargetUnit = Handle<SceneObject>(nearestThisStep());
  }
}

SceneObject* BattaryFireTrigger::nearestThisStep() {
  SceneObject* cached = nearest_.get();
  if (nearestStep_ != time().fixedStepCount || (cached && cached->removed())) {
    nearest_ = Handle<SceneObject>(SortTargets());
    nearestStep_ = time().fixedStepCount;
  }
  return nearest_.get();
}

void BattaryFireTrigger::onTriggerExit(SceneObject& other) {
  if (!isEnemy(other)) return;
  mark(false);
  canFire_ = false;
}

// The mark goes to the ship found at set-up, whichever enemy is in range; nothing reads it.
void BattaryFireTrigger::mark(bool inRange) {
  StateNPCAtackPlayer* ship = attackNPCBatary_.get();
  if (!ship) return;
  canAttackNPC_ = inRange;
  ship->SetBooleanNPC(inRange);
}

void BattaryFireTrigger::registerType(TypeRegistry& registry) {
  addCommonFields(registry.add<BattaryFireTrigger>("BattaryFireTrigger"))
      .state("attackNPCBatary", &BattaryFireTrigger::attackNPCBatary_,
             "the first enemy ship of the scene at set-up, marked while an enemy stays in the volume")
      .state("canAttackNPC", &BattaryFireTrigger::canAttackNPC_, "the mark is set");
}

}  // namespace bs
