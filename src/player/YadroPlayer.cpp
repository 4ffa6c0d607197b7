/*
 * Picks a hit's damage from the fire-control panel's current shot type. The panel is looked up at
 * start, and again at a hit if the handle is still empty, so hitDamage does not depend on onStart
 * having run.
 */
#include "player/YadroPlayer.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "player/FirePlayerGunsController.h"

namespace bs {

void YadroPlayer::onStart() {
  if (!_firePlayerGuns) _firePlayerGuns = scene().findComponent<FirePlayerGunsController>(true);
  // This override replaces the base start, so the base must be called explicitly.
  Cannonball::onStart();
}

// The preset in force at the hit counts, not the one at launch.
float YadroPlayer::hitDamage() {
  // A hit can come before the ball's first frame.
  if (!_firePlayerGuns) _firePlayerGuns = scene().findComponent<FirePlayerGunsController>(true);
  FirePlayerGunsController* panel = _firePlayerGuns.get();
  // Without a panel the shot counts as normal. With the default fields, kLowShot gives 20,
  // kLongShot gives 30, and any other value falls through to 10.
  int shot = panel ? panel->typeYadro : FirePlayerGunsController::kNormalShot;
  if (shot == FirePlayerGunsController::kLowShot) return damage2;
  if (shot == FirePlayerGunsController::kLongShot) return damage3;
  return damage;
}

void YadroPlayer::registerType(TypeRegistry& registry) {
  addEffectFields(registry.add<YadroPlayer>("YadroPlayer"))
      .field("_firePlayerGuns", &YadroPlayer::_firePlayerGuns,
             "the fire-control panel giving the shot type; found in the scene when unset")
      .field("damage", &YadroPlayer::damage, {"damage of a hit at the normal preset", "hit points", atLeast(0)})
      .field("damage2", &YadroPlayer::damage2, {"damage of a hit at the low preset", "hit points", atLeast(0)})
      .field("damage3", &YadroPlayer::damage3, {"damage of a hit at the long-range preset", "hit points", atLeast(0)});
}

}  // namespace bs
