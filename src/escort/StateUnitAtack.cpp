/*
 * Steers the escort by the order stored in the profile: an order call reloads the record, picks
 * the matching scene object as target, and each fixed step hands that object's current position to
 * the navigation agent. Damage runs from TakeDamage through loseHealth to ShipUnitDie, in that
 * order, because the home call at low health reloads the record which sinking then changes and
 * saves. Set-up guards itself, so whichever entry point comes first prepares the hit points and
 * handles.
 */
#include "escort/StateUnitAtack.h"

#include <cmath>

#include "enemy/ShipHull.h"
#include "level/IslandInterface.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Picture.h"
#include "shared/Tags.h"

namespace bs {

// Once, before the first frame or before an island call or a hit that comes sooner.
void StateUnitAtack::setUp() {
  // onStart, takeTarget and TakeDamage all call this; without the guard, a later call would refill
  // the hit points of a damaged ship.
  if (setUp_) return;
  setUp_ = true;
  healthShipUnit = startHealthhealthShipUnit_;
  Profile::LoadProfile();
  agent_ = Handle<NavigationAgent>(getComponent<NavigationAgent>());
  CanvasHealthShipUnit_ = Handle<SceneObject>(object().child("CanvasNPC"));
  show(_fireEffect, false);
  show(_explosivEffect, false);
}

IslandInterface* StateUnitAtack::island() {
  // The handle is kept once found, so the scene is searched again only while it is empty. A failed
  // search is thus repeated at the next call, and callers must expect null.
  if (!_interfaceOstrov_) _interfaceOstrov_ = Handle<IslandInterface>(scene().findComponent<IslandInterface>(true));
  if (!_interfaceOstrov_)
    noIsland_.write(scene().log(), object().path() + ": no island interface for the port's orders");
  return _interfaceOstrov_.get();
}

SceneObject* StateUnitAtack::followPoint() {
  if (!_targetPlayerZ_) _targetPlayerZ_ = Handle<SceneObject>(scene().findWithTag(Tags::kPosFollowShipUnit));
  if (!_targetPlayerZ_) {
    noFollowPoint_.write(scene().log(), object().path() + ": no object tagged \"PosFollowShipUnit\" to follow");
  }
  return _targetPlayerZ_.get();
}

SceneObject* StateUnitAtack::camera() {
  // A missing camera leaves no note in the log; the search is simply repeated at the next fixed
  // step.
  if (!targetCamera_) targetCamera_ = Handle<SceneObject>(scene().findWithTag(Tags::kMainCamera));
  return targetCamera_.get();
}

void StateUnitAtack::takeTarget(int order) {
  setUp();
  // Loaded first so that the comparison below uses the order as it is stored.
  Profile::LoadProfile();
  // With order 2 stored, for example, TargetMoveShipUnitFOLLOW passes 1 and returns here with the
  // target unchanged.
  if (plresobj.plSumShipUnitRegim != order) return;
  SceneObject* chosen = nullptr;
  if (order == kOrderFollow) {
    chosen = followPoint();
  } else if (IslandInterface* port = island()) {
    // Follow was handled above, so an order that is not home here is patrol.
    chosen = (order == kOrderHome ? port->posShipUnit1 : port->posShipUnitPatrol).get();
  }
  if (!chosen) noTarget_.write(scene().log(), object().path() + ": the order's target is missing; the target stays");
  if (chosen) targetGO_ = Handle<SceneObject>(chosen);
}

void StateUnitAtack::onFixedStep() {
  ShipHull::faceCamera(CanvasHealthShipUnit_.get(), camera());
  MoveToTarget();
}

void StateUnitAtack::MoveToTarget() {
  SceneObject* goal = targetGO_.get();
  if (!statusActiveShipUnit || !goal) return;
  if (NavigationAgent* steering = agent_.get()) {
    // Handed over again at every step because the target itself can move, as a circling patrol
    // point does.
    steering->setDestination(goal->transform().position());
  } else {
    noAgent_.write(scene().log(), object().path() + ": no NavigationAgent; the escort cannot sail");
  }
}

void StateUnitAtack::onCollisionEnter(SceneObject& other) {
  // With the default values, a ship at 120 drops to 70, then to 20, which sends it home, and a
  // third ramming takes it to -30 and sinks it.
  if (ShipHull::rams(other)) TakeDamage(static_cast<float>(damag_));
}

void StateUnitAtack::onTriggerEnter(SceneObject& other) {
  // A ship already at full hit points gets nothing from the zone.
  if (!other.compareTag(Tags::kHelthPoint) || !(healthShipUnit < startHealthhealthShipUnit_)) return;
  healthShipUnit = startHealthhealthShipUnit_;
  if (Picture* bar = healthBarShipUnit.get()) bar->fill = 1.0f;
}

void StateUnitAtack::TakeDamage(float damag) {
  // A hit can arrive before onStart; without this call, the later set-up would give back the hit
  // points just lost.
  setUp();
  if (sunk_) return;
  loseHealth(damag);
  // The sinking check follows the loss, so the hit that brings the ship to 0 sinks it at once.
  ShipUnitDie();
}

void StateUnitAtack::loseHealth(float amount) {
  // A NaN would make every later comparison of the hit points false, and the ship could then
  // neither sink nor be repaired.
  if (!std::isfinite(amount)) return;
  healthShipUnit -= amount;
  if (Picture* bar = healthBarShipUnit.get()) bar->fill = healthShipUnit / startHealthhealthShipUnit_;
  if (!(healthShipUnit <= kHomeHealth)) return;  // exactly 30 turns home too
  show(_fireEffect, true);
  if (IslandInterface* port = island()) {
    // Each further hit at 30 or below comes through here again, so these calls repeat until the
    // ship is repaired or sunk.
    port->SelectTargetShipUnitTOHOME();
    port->destroyInfoUnitShip();
  }
  // Takes the berth as target only if home is the stored order by now, which is why the island is
  // called first.
  TargetMoveShipUnitTOHOME();
}

void StateUnitAtack::ShipUnitDie() {
  // This method is public and can be called without a hit, so it tests for an already sunk ship
  // itself.
  if (sunk_ || !(healthShipUnit <= 0.0f)) return;  // exactly 0 sinks
  sunk_ = true;
  attackInTriggerBatary = false;
  show(_explosivEffect, true);
  ShipHull::spawnWreck(*this, _instWreckShipUnit, _posWreckEn, noWreck_);
  // The record as the home order just loaded it.
  plresobj.plFlagShipUnitDie = 0;
  Profile::SaveProfile();
  if (IslandInterface* port = island()) port->destroyInfoUnitShip();
  object().setActive(false);
  statusActiveShipUnit = false;
}

// Being a member, it can hand over pointers to private members such as targetGO_, which a free
// function could not name.
void StateUnitAtack::registerType(TypeRegistry& registry) {
  using S = StateUnitAtack;
  registry
      .add<S>("StateUnitAtack")
      // No bounds: a hit takes it below 0, and scripts set it.
      .field("healthShipUnit", &S::healthShipUnit,
             {"current hit points, full at set-up and in a repair zone; the escort sinks at 0 or less", "hit points"})
      .field("statusActiveShipUnit", &S::statusActiveShipUnit, "the escort is in service and steers to its target")
      .field("attackInTriggerBatary", &S::attackInTriggerBatary, "mark set through SetBooleanNPC; nothing reads it")
      .field("ActiveStateShipUnit", &S::ActiveStateShipUnit, "declared mode; the escort's behaviour does not read it")
      .field("healthBarShipUnit", &S::healthBarShipUnit, "fill picture of the floating health bar")
      .field("_fireEffect", &S::_fireEffect, "burning effect, shown from 30 hit points down")
      .field("_explosivEffect", &S::_explosivEffect, "explosion effect, shown as the escort sinks")
      .field("_instWreckShipUnit", &S::_instWreckShipUnit, "wreck template spawned on sinking")
      .field("_posWreckEn", &S::_posWreckEn, "marker whose world position and rotation the wreck takes")
      .state("startHealthhealthShipUnit", &S::startHealthhealthShipUnit_, {"full hit points", "hit points"})
      .state("damag", &S::damag_, {"hit points lost per ramming collision", "hit points"})
      .state("targetGO", &S::targetGO_, {"the object the escort sails to"})
      .operation("TargetMoveShipUnitTOHOME", &S::TargetMoveShipUnitTOHOME)
      .operation("TargetMoveShipUnitFOLLOW", &S::TargetMoveShipUnitFOLLOW)
      .operation("TargetMoveShipUnitPATROL", &S::TargetMoveShipUnitPATROL)
      .operation("TakeDamage", &S::TakeDamage)
      .operation("SetBooleanNPC", &S::SetBooleanNPC);
}

}  // namespace bs
