#include "player/MovePlayerController.h"

#include "level/Stock.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "shared/Tags.h"

namespace bs {

namespace {
float orDefault(float value, float fallback) { return value == 0.0f ? fallback : value; }
}  // namespace

float MovePlayerController::crewSpeed(const PlResObj& record) {
  return orDefault(record.plControlSpeed, Profile::kDefaultSpeed);
}

float MovePlayerController::crewRotate(const PlResObj& record) {
  return orDefault(record.plControlRotate, Profile::kDefaultRotate);
}

float MovePlayerController::crewReload(const PlResObj& record) {
  return orDefault(record.plControlReload, Profile::kDefaultReload);
}

SceneObject& MovePlayerController::ship() {
  SceneObject* chosen = _transformPlayer.get();
  return chosen ? *chosen : object();
}

void MovePlayerController::onStart() {
  if (!_interfaceOstrov) _interfaceOstrov = scene().findComponent<IslandInterface>(true);
  Profile::LoadProfile();
  fireRateGunPlRight = fireRateGunPlLeft = crewReload(plresobj);
  speedShip = crewSpeed(plresobj) / delitelSpeed;
  deltaAngl = crewRotate(plresobj);
  healthcheckCurrent = healthcheckStart;
  showHealth();
  show(_fireEffectPl, false);
  show(_explosivEffectPl, false);
  show(_waterSpreyPl, false);
}

// --- helm ---------------------------------------------------------------------------------

void MovePlayerController::clickForvardOn() {
  isForwardOn = true;
  isForwardOff = false;
}

void MovePlayerController::clickForwardOff() {
  isTernedLeft = isTernedRight = false;
  isForwardOn = false;
  isForwardOff = true;
}

void MovePlayerController::clickLeftOn() {
  isTernedLeft = true;
  isTernedRight = false;
}

void MovePlayerController::clickLeftOff() { isTernedLeft = isTernedRight = false; }

void MovePlayerController::clickRightOn() {
  isTernedLeft = false;
  isTernedRight = true;
}

void MovePlayerController::clickRightOff() { isTernedLeft = isTernedRight = false; }

// A tap on a rudder button holds that rudder; a second tap centres it.
void MovePlayerController::clickLeftToggle() {
  if (isTernedLeft) clickLeftOff();
  else clickLeftOn();
}

void MovePlayerController::clickRightToggle() {
  if (isTernedRight) clickRightOff();
  else clickRightOn();
}

void MovePlayerController::onFrame() { readHelmInput(); }

// Keys and gamepad: ahead and stop act when pressed; a rudder holds while its key is held.
void MovePlayerController::readHelmInput() {
  const Input* input = services().input;
  if (!input) return;
  if (input->pressed(InputActions::kAhead)) clickForvardOn();
  if (input->pressed(InputActions::kStop)) clickForwardOff();
  if (input->pressed(InputActions::kLeft)) clickLeftOn();
  if (input->pressed(InputActions::kRight)) clickRightOn();
  if (input->released(InputActions::kLeft) || input->released(InputActions::kRight)) {
    if (input->held(InputActions::kLeft)) clickLeftOn();
    else if (input->held(InputActions::kRight)) clickRightOn();
    else clickLeftOff();
  }
}

void MovePlayerController::onFixedStep() {
  float dt = time().deltaTime;
  moveCubeForwardOn(dt);
  moveCubeForwardOff(dt);
  ternCubeLeftOn(dt);
  ternCubeRightOn(dt);
  Transform& hull = ship().transform();
  // The heading is set, not added to: from the first step the ship heads along the world's
  // forward axis, whatever its placement in the scene, and it never pitches or rolls.
  hull.setEulerAngles({0.0f, xRotation, 0.0f});
  hull.translate(Vector3::forward() * (curSpeedShip * dt), Space::Self);
  FillReloadTxtRight(dt);
  FillReloadTxtLeft(dt);
}

void MovePlayerController::moveCubeForwardOn(float dt) {
  if (!isForwardOn) return;
  // The gain may overshoot the top speed by part of a step before the clamp below; a ship
  // under top speed with no health left neither gains speed nor is clamped.
  if (curSpeedShip < speedShip && healthcheckCurrent > 0.0f) {
    curSpeedShip += deltaSpeedF * dt;
  } else if (curSpeedShip >= speedShip) {
    curSpeedShip = speedShip;
    show(_waterSpreyPl, true);
  }
}

void MovePlayerController::moveCubeForwardOff(float dt) {
  if (!isForwardOff) return;
  if (curSpeedShip > 0.0f) {
    curSpeedShip -= deltaSpeedF * dt;
  } else {
    curSpeedShip = 0.0f;
    show(_waterSpreyPl, false);
  }
}

// A stopped ship does not turn.
void MovePlayerController::ternCubeLeftOn(float dt) {
  if (isTernedLeft && curSpeedShip > 0.0f) xRotation -= deltaAngl * dt;
}

void MovePlayerController::ternCubeRightOn(float dt) {
  if (isTernedRight && curSpeedShip > 0.0f) xRotation += deltaAngl * dt;
}

// --- reload countdowns --------------------------------------------------------------------

void MovePlayerController::OnFireRightShipPlayer() {
  _canFireGunPlRight = true;
  _canFireGunPlLeft = false;
  canFireGun = true;
}

void MovePlayerController::OnFireLeftShipPlayer() {
  // The right flag goes up too, on purpose: the right countdown runs only while the left
  // flag is down, so the left order still freezes it.
  _canFireGunPlRight = true;
  _canFireGunPlLeft = true;
  canFireGun = true;
}

void MovePlayerController::noFire() { canFireGun = false; }

// The right countdown stands still whenever the left side is picked, although the right
// flag is up then too.
void MovePlayerController::FillReloadTxtRight(float dt) {
  if (_canFireGunPlRight && canFireGun && !_canFireGunPlLeft) runCountdown(fireRateGunPlRight, txtReloadGunRight, dt);
}

void MovePlayerController::FillReloadTxtLeft(float dt) {
  if (_canFireGunPlLeft && canFireGun) runCountdown(fireRateGunPlLeft, txtReloadGunLeft, dt);
}

// Runs down to zero, then starts again from the crew's current reload time.
void MovePlayerController::runCountdown(float& countdown, const Handle<Label>& label, float dt) {
  if (countdown > 0.0f) {
    countdown -= dt;
  } else {
    Profile::LoadProfile();
    countdown = crewReload(plresobj);
  }
  if (Label* text = label.get()) text->text = formatRounded(countdown);
}

// --- hull ---------------------------------------------------------------------------------

void MovePlayerController::showHealth() {
  if (Label* text = healthPoint.get()) text->text = formatNumber(healthcheckCurrent);
  if (Slider* bar = CanvasHealth.get()) bar->setValueSilently(healthcheckCurrent);
}

bool MovePlayerController::lost() const { return sunk_ || healthcheckCurrent <= 0.0f; }

void MovePlayerController::TakeDamagePlayerCol(float damage) {
  // A lost ship (sunk, or ended by the game over) takes no more damage and dies no more.
  if (lost()) return;
  lastHarm_ = Harm::Hazard;
  healthcheckCurrent -= damage;
  curSpeedShip = 0.0f;  // a hazard stops the ship dead; cannon fire does not
  showHealth();
  // At 30 or below here, but strictly below 30 for cannon fire: the two paths differ on purpose.
  if (healthcheckCurrent <= kFireHealth) show(_fireEffectPl, true);
  PlayerDie();
}

void MovePlayerController::onCollisionEnter(SceneObject& other) {
  if (!other.compareTag(Tags::kAmm) || lost()) return;
  lastHarm_ = Harm::Gunfire;
  healthcheckCurrent -= static_cast<float>(damagAmm);
  showHealth();
  // Strictly below 30 (from 25 in steps of 5), unlike the hazard path's 30 or below.
  if (healthcheckCurrent < kFireHealth) show(_fireEffectPl, true);
  PlayerDie();
}

void MovePlayerController::PlayerDie() {
  if (healthcheckCurrent > 0.0f) return;
  // The labels keep the value the damage left (-200, say); only the stored health is 0.
  healthcheckCurrent = 0.0f;
  // Two hits in one step must not count a second death.
  if (sunk_) return;
  sunk_ = true;
  Profile::LoadProfile();
  plresobj.plSumPlayerDie = Stock::add(plresobj.plSumPlayerDie, 1);
  Profile::SaveProfile();
  if (IslandInterface* island = _interfaceOstrov.get()) {
    island->GameOver();
  } else {
    noInterface_.write(engine().log(), "MovePlayerController: no island interface in the scene for GameOver");
  }
  engine().setTimeScale(0.0f);
}

// --- registration -------------------------------------------------------------------------

void MovePlayerController::registerType(TypeRegistry& registry) {
  using M = MovePlayerController;
  registry.add<M>("MovePlayerController")
      .field("_interfaceOstrov", &M::_interfaceOstrov,
             "the island interface whose GameOver ends the level; found in the scene when unset")
      // No bounds: a hit takes it below 0, and scripts set it.
      .field("healthcheckCurrent", &M::healthcheckCurrent,
             {"hull health, 100 at level start; at 0 or less the ship is lost", "hit points"})
      .field("_transformPlayer", &M::_transformPlayer, "the ship turned and moved; unset: this object")
      .field("CanvasHealth", &M::CanvasHealth, "health bar showing the hull health")
      .field("healthPoint", &M::healthPoint, "label showing the hull health")
      .field("speedShip", &M::speedShip, {"top speed, taken from the crew at level start", "units/s", atLeast(0)})
      .field("curSpeedShip", &M::curSpeedShip, {"current speed", "units/s"})
      .field("xRotation", &M::xRotation, {"heading about the vertical axis, not wrapped", "degrees"})
      .field("deltaAngl", &M::deltaAngl, {"turn rate, taken from the crew at level start", "degrees/s", atLeast(0)})
      .field("isTernedLeft", &M::isTernedLeft, "left rudder held")
      .field("isTernedRight", &M::isTernedRight, "right rudder held")
      .field("isForwardOn", &M::isForwardOn, "ahead ordered")
      .field("isForwardOff", &M::isForwardOff, "stop ordered")
      .field("_waterSpreyPl", &M::_waterSpreyPl, "bow spray, shown at top speed")
      .field("_explosivEffectPl", &M::_explosivEffectPl, "explosion, shown at game over")
      .field("_fireEffectPl", &M::_fireEffectPl, "fire and smoke, shown when the health is low")
      .field("txtReloadGunRight", &M::txtReloadGunRight, "label of the right reload countdown")
      .field("txtReloadGunLeft", &M::txtReloadGunLeft, "label of the left reload countdown")
      .field("fireRateGunPlRight", &M::fireRateGunPlRight,
             {"right reload countdown; the right guns take their cooldown from it", "s"})
      .field("fireRateGunPlLeft", &M::fireRateGunPlLeft,
             {"left reload countdown; the left guns take their cooldown from it", "s"})
      .field("_canFireGunPlRight", &M::_canFireGunPlRight, "right side selected for the countdowns")
      .field("_canFireGunPlLeft", &M::_canFireGunPlLeft, "left side selected for the countdowns")
      .field("canFireGun", &M::canFireGun, "countdowns enabled; cleared by cease-fire")
      .operation("clickForvardOn", &M::clickForvardOn)
      .operation("clickForwardOff", &M::clickForwardOff)
      .operation("clickLeftOn", &M::clickLeftOn)
      .operation("clickLeftOff", &M::clickLeftOff)
      .operation("clickRightOn", &M::clickRightOn)
      .operation("clickRightOff", &M::clickRightOff)
      .operation("clickLeftToggle", &M::clickLeftToggle)
      .operation("clickRightToggle", &M::clickRightToggle)
      .operation("OnFireRightShipPlayer", &M::OnFireRightShipPlayer)
      .operation("OnFireLeftShipPlayer", &M::OnFireLeftShipPlayer)
      .operation("noFire", &M::noFire)
      .operation("TakeDamagePlayerCol", &M::TakeDamagePlayerCol);
}

}  // namespace bs
