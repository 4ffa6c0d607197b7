#pragma once

#include "escort/ShipUnitState.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"
#include "shared/Damageable.h"

namespace bs {

class IslandInterface;
class NavigationAgent;
class Picture;
class TypeRegistry;

// The allied escort ship: it sails through its navigation agent to the target of the stored
// order (home to its berth, the follow point by the player's ship, or the patrol point),
// keeps its hit points and floating health bar, is repaired to full in a "HelthPoint" zone,
// turns for home by itself at 30 or below, and on sinking leaves a wreck, records that no
// escort is in service and is hidden until the port commissions one again.
//
// The escort object is hidden until commissioning shows it and gives it its order in the
// same call, so everything it looks up (follow point, camera, island interface) is looked up
// when first needed rather than at its first frame.
class StateUnitAtack : public Damageable {
 public:
  static inline PlResObj& plresobj = Profile::record();

  static constexpr float kHomeHealth = 30.0f;  // hit points at or below which it turns for home

  // Order codes as the profile stores them.
  static constexpr int kOrderHome = 0;
  static constexpr int kOrderFollow = 1;
  static constexpr int kOrderPatrol = 2;

  float healthShipUnit = 120.0f;
  bool statusActiveShipUnit = false;
  bool attackInTriggerBatary = false;
  ShipUnitState ActiveStateShipUnit = ShipUnitState::FOLLOW;
  Handle<Picture> healthBarShipUnit;
  Handle<SceneObject> _fireEffect, _explosivEffect;
  TemplateRef _instWreckShipUnit;
  Handle<SceneObject> _posWreckEn;

  void onStart() override { setUp(); }
  // Shown again, by commissioning or at level start: a sunk escort is afloat once more.
  void onActivate() override { sunk_ = false; }
  void onFixedStep() override;
  void onCollisionEnter(SceneObject& other) override;
  void onTriggerEnter(SceneObject& other) override;

  // Each takes its order's target when the stored order is that order.
  void TargetMoveShipUnitTOHOME() { takeTarget(kOrderHome); }
  void TargetMoveShipUnitFOLLOW() { takeTarget(kOrderFollow); }
  void TargetMoveShipUnitPATROL() { takeTarget(kOrderPatrol); }

  // Loses that many hit points; at 30 or below it burns and is ordered home; at 0 or below
  // it sinks, once: a sunk escort takes no more damage until it is shown again.
  void TakeDamage(float damag) override;
  void SetBooleanNPC(bool canAttackNPC) { attackInTriggerBatary = canAttackNPC; }
  // The sinking check.
  void ShipUnitDie();
  // Steering of one fixed step: the agent heads for the target while the escort is in service.
  void MoveToTarget();

  float startHealth() const { return startHealthhealthShipUnit_; }
  int damag() const { return damag_; }
  SceneObject* target() const { return targetGO_.get(); }
  bool afloat() const { return !sunk_; }

  static void registerType(TypeRegistry& registry);

 private:
  void setUp();
  void takeTarget(int order);
  void loseHealth(float amount);
  IslandInterface* island();
  SceneObject* followPoint();
  SceneObject* camera();

  float startHealthhealthShipUnit_ = 120.0f;  // full hit points
  int damag_ = 50;                            // hit points lost per ramming collision
  Handle<SceneObject> targetGO_;
  Handle<SceneObject> _targetPlayerZ_, targetCamera_, CanvasHealthShipUnit_;
  Handle<NavigationAgent> agent_;
  Handle<IslandInterface> _interfaceOstrov_;

  bool setUp_ = false;
  bool sunk_ = false;
  OneTimeNote noIsland_, noFollowPoint_, noAgent_, noWreck_, noTarget_;
};

}  // namespace bs
