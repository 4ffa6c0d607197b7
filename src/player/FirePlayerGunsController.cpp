#include "player/FirePlayerGunsController.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "player/MovePlayerController.h"

namespace bs {

void FirePlayerGunsController::onStart() {
  isDistNorm = true;
  show(gunsRight, false);
  show(gunsLeft, false);
}

void FirePlayerGunsController::onFrame() {
  readGunInput();
  applyPreset();
}

// Every frame, in the order low, normal, long; only the chosen one acts. The right group
// tilts the other way: -3 and -5 degrees, written as 357 and 355.
void FirePlayerGunsController::applyPreset() {
  if (isDistMin) layGuns(kLowShot, kLowTilt, 360.0f - kLowTilt);
  if (isDistNorm) layGuns(kNormalShot, 0.0f, 0.0f);
  if (isDistMax) layGuns(kLongShot, kLongTilt, 360.0f - kLongTilt);
}

void FirePlayerGunsController::layGuns(int shotType, float leftRoll, float rightRoll) {
  typeYadro = shotType;
  if (SceneObject* left = gunsLeft.get()) left->transform().setLocalEulerAngles({0.0f, 0.0f, leftRoll});
  if (SceneObject* right = gunsRight.get()) right->transform().setLocalEulerAngles({0.0f, 0.0f, rightRoll});
}

// The flags first, then the five objects in this order: both indicators, the off
// indicator, then the gun groups (hiding a group freezes its guns where they stand).
void FirePlayerGunsController::man(bool right, bool left) {
  clickFireLeft = left;
  clickFireRight = right;
  clickFireOff = !right && !left;
  show(spriteGunsRight, right);
  show(spriteGunsLeft, left);
  show(spriteFireOff, clickFireOff);
  show(gunsRight, right);
  show(gunsLeft, left);
}

void FirePlayerGunsController::FireRightOn() { man(true, false); }

void FirePlayerGunsController::FireLeftOn() { man(false, true); }

void FirePlayerGunsController::FireOff() { man(false, false); }

void FirePlayerGunsController::isClickDistMin() {
  isDistMin = true;
  isDistNorm = false;
  isDistMax = false;
}

void FirePlayerGunsController::isClickDistNorm() {
  isDistMin = false;
  isDistNorm = true;
  isDistMax = false;
}

void FirePlayerGunsController::isClickDistMax() {
  isDistMin = false;
  isDistNorm = false;
  isDistMax = true;
}

MovePlayerController* FirePlayerGunsController::helm() {
  if (!helm_) helm_ = scene().findComponent<MovePlayerController>(true);
  return helm_.get();
}

// Keys and gamepad do what the panel's buttons do: a fire key mans its side and starts its
// countdown, pressed again it ceases fire; the elevation keys pick the presets.
void FirePlayerGunsController::readGunInput() {
  const Input* input = services().input;
  if (!input) return;
  auto fire = [&](bool right) {
    MovePlayerController* ship = helm();
    if ((right && clickFireRight) || (!right && clickFireLeft)) {
      FireOff();
      if (ship) ship->noFire();
      return;
    }
    if (right) FireRightOn();
    else FireLeftOn();
    if (!ship) return;
    if (right) ship->OnFireRightShipPlayer();
    else ship->OnFireLeftShipPlayer();
  };
  if (input->pressed(InputActions::kFireRight)) fire(true);
  if (input->pressed(InputActions::kFireLeft)) fire(false);
  // By range: the normal preset lays the guns flat and carries shortest, the low one's 3
  // degrees farther, the long one's 5 farthest.
  if (input->pressed(InputActions::kElevation1)) isClickDistNorm();
  if (input->pressed(InputActions::kElevation2)) isClickDistMin();
  if (input->pressed(InputActions::kElevation3)) isClickDistMax();
}

void FirePlayerGunsController::registerType(TypeRegistry& registry) {
  using F = FirePlayerGunsController;
  registry.add<F>("FirePlayerGunsController")
      .field("isDistMin", &F::isDistMin, "low elevation preset chosen")
      .field("isDistNorm", &F::isDistNorm, "normal elevation preset chosen; set before the first frame")
      .field("isDistMax", &F::isDistMax, "long-range elevation preset chosen")
      .field("gunsRight", &F::gunsRight, "group holding the right broadside's guns")
      .field("gunsLeft", &F::gunsLeft, "group holding the left broadside's guns")
      .field("spriteGunsRight", &F::spriteGunsRight, "panel indicator: right broadside manned")
      .field("spriteGunsLeft", &F::spriteGunsLeft, "panel indicator: left broadside manned")
      .field("spriteFireOff", &F::spriteFireOff, "panel indicator: guns unmanned")
      .field("clickFireLeft", &F::clickFireLeft, "left broadside chosen")
      .field("clickFireRight", &F::clickFireRight, "right broadside chosen")
      .field("clickFireOff", &F::clickFireOff, "no broadside chosen")
      .field("typeYadro", &F::typeYadro,
             {"shot type set by the elevation preset: 0 normal, 1 low, 2 long", "", between(0, 2)})
      .operation("FireRightOn", &F::FireRightOn)
      .operation("FireLeftOn", &F::FireLeftOn)
      .operation("FireOff", &F::FireOff)
      .operation("isClickDistMin", &F::isClickDistMin)
      .operation("isClickDistNorm", &F::isClickDistNorm)
      .operation("isClickDistMax", &F::isClickDistMax);
}

}  // namespace bs
