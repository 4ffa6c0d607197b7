/*
 * Two paths lead to the same GameOver: the boundary check repeated by the routine that onStart
 * starts, and MovePlayerController::PlayerDie, which calls it through IslandInterface when the
 * hull is spent. Level manager and helm may be absent, and then only the steps that need them are
 * skipped. GameOver stops game time, so the routine's wait no longer runs out and the checks end
 * with it.
 */
#include "player/IslandInterfaceStandIn.h"

#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"

namespace bs {

MovePlayerController* IslandInterfaceStandIn::helm() {
  if (!helm_) helm_ = scene().findComponent<MovePlayerController>(true);
  return helm_.get();
}

void IslandInterfaceStandIn::onStart() {
  Profile::LoadProfile();
  if (GameManager* level = scene().findComponent<GameManager>(true)) {
    // The profile must be loaded before this read, or the level would show an outdated day.
    level->sumDay = Profile::record().plSumDay;
    if (Label* day = level->txtSumDay.get()) day->text = std::to_string(level->sumDay);
    level->RefreshResourceLabels();
  }
  show(warningUI, false);
  if (boundary) startRoutine(boundaryRoutine());
}

Routine IslandInterfaceStandIn::boundaryRoutine() {
  for (;;) {
    co_await waitSeconds(1.0);
    CheckBoundary();
  }
}

void IslandInterfaceStandIn::CheckBoundary() {
  Boundary* sea = boundary.get();
  SceneObject* measured = ship.get();
  if (!measured) {
    MovePlayerController* controller = helm();
    measured = controller ? &controller->object() : nullptr;
  }
  if (!sea || !measured) {
    noShip_.write(engine().log(), "island interface stand-in: no boundary or ship; the boundary is not checked");
    return;
  }
  Vector3 at = measured->transform().position();
  // The destroy radius is tested first, and the return matters: GameOver hides the warning panel,
  // and the last line could show it again.
  if (sea->beyondDestroy(at)) {
    GameOver();
    return;
  }
  show(warningUI, sea->beyondWarning(at));
}

void IslandInterfaceStandIn::GameOver() {
  ++gameOvers_;
  engine().log().info("island interface stand-in: GameOver");
  show(menuNavShip, false);
  show(warningUI, false);
  if (MovePlayerController* controller = helm()) {
    // Zero health makes the helm's lost() true, so later hits from hazards or cannon fire are
    // ignored, even when the boundary ended the game and sunk_ is still false.
    controller->healthcheckCurrent = 0.0f;
    show(controller->_explosivEffectPl, true);
  }
  show(gameOverUI, true);
  engine().setTimeScale(0.0f);
}

void IslandInterfaceStandIn::registerType(TypeRegistry& registry) {
  using S = IslandInterfaceStandIn;
  registry.add<S>("IslandInterfaceStandIn")
      .field("gameOverUI", &S::gameOverUI, "panel shown at game over; may be unset")
      .field("warningUI", &S::warningUI, "panel shown while the ship is beyond the warning radius; may be unset")
      .field("menuNavShip", &S::menuNavShip, "the ship's on-screen controls, hidden at game over; may be unset")
      .field("boundary", &S::boundary, "the sea boundary; unset: no boundary check")
      .field("ship", &S::ship, "the ship measured; unset: the MovePlayerController's object")
      .operation("GameOver", &S::GameOver)
      .operation("CheckBoundary", &S::CheckBoundary);
}

}  // namespace bs
