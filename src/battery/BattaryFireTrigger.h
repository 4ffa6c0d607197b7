#pragma once

#include "battery/BatteryGun.h"

namespace bs {

class StateNPCAtackPlayer;

// A coastal battery that aims at the nearest enemy ship of the whole level and runs its
// firing step every fixed step: a shot every 15 seconds while an enemy stays in its volume.
class BattaryFireTrigger : public BatteryGun {
 public:
  static constexpr float kReloadTime = 15.0f;  // seconds between shots

  BattaryFireTrigger() : BatteryGun(kReloadTime) {}

  void onStart() override;
  void onFixedStep() override;
  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  // One firing step; the countdowns run on the fixed step's length.
  bool OnShotFire();
  // The enemy ship nearest to the battery, wherever it is; null when there is none. On
  // equal distances the one listed first in the scene wins.
  SceneObject* SortTargets() const;

  // The first enemy ship of the scene at set-up, marked while an enemy stays in the volume.
  StateNPCAtackPlayer* attackNPCBatary() const;
  bool canAttackNPC() const { return canAttackNPC_; }

  static void registerType(TypeRegistry& registry);

 private:
  void mark(bool inRange);
  // SortTargets for a stay report: every report of one step gets the same answer, so it
  // is looked up once a step however many objects stand in the volume.
  SceneObject* nearestThisStep();

  Handle<StateNPCAtackPlayer> attackNPCBatary_;
  Handle<SceneObject> nearest_;
  long long nearestStep_ = -1;
  bool canAttackNPC_ = false;
};

}  // namespace bs
