#include "island/ShipServices.h"

#include "island/IslandScreen.h"
#include "island/Repair.h"
#include "island/Resource.h"
#include "localization/GameTexts.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WriteLabel.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"

namespace bs {

void ShipServices::startUp() { show(gameOverUI, false); }

void ShipServices::beginVisit() { visit_.begin(Profile::record()); }

MovePlayerController* ShipServices::helm(const Scene& scene) {
  if (!_movePlayerController) _movePlayerController = scene.findComponent<MovePlayerController>(true);
  return _movePlayerController.get();
}

// --- the sea boundary ----------------------------------------------------------------------

Routine ShipServices::watchBoundary(const Scene& scene, IslandScreen& screen) {
  for (;;) {
    co_await waitSeconds(1.0);
    checkBoundary(scene, screen);
  }
}

void ShipServices::checkBoundary(const Scene& scene, IslandScreen& screen) {
  Boundary* sea = boundary.get();
  SceneObject* measured = ship.get();
  if (!measured) {
    MovePlayerController* controller = helm(scene);
    measured = controller ? &controller->object() : nullptr;
  }
  if (!sea || !measured) {
    noShip_.write(scene.log(), "InterfaceOstrov: no boundary or ship; the sea boundary is not checked");
    return;
  }
  Vector3 at = measured->transform().position();
  if (sea->beyondDestroy(at)) {
    endLevel(scene, screen, Loss::OutOfSea);
    return;
  }
  show(warningUI, sea->beyondWarning(at));
}

// --- game over and the pause -----------------------------------------------------------------

void ShipServices::endLevel(const Scene& scene, IslandScreen& screen, Loss loss) {
  // Lost once: a second report (two hits in the frame of the loss) changes nothing on screen.
  if (++gameOvers_ > 1) return;
  gameOver(scene, screen, loss);
}

void ShipServices::gameOver(const Scene& scene, IslandScreen& screen, Loss loss) {
  scene.log().info(std::string("InterfaceOstrov: game over, ") +
                   (loss == Loss::Sunk ? "the ship sank" : "the ship left the sea"));
  show(_menuNavShip, false);
  screen.closeMenu();
  screen.silence();
  show(warningUI, false);
  // Nothing may bring time back while the panel is up: the island menu's control, and the
  // key that presses it, are disabled.
  if (Button* approach = butOpenMenuOstrov.get()) approach->clickable = false;
  if (MovePlayerController* controller = helm(scene)) {
    controller->healthcheckCurrent = 0.0f;
    show(controller->_explosivEffectPl, true);
  }
  showGameOverPanel(scene, loss);
  scene.engine().setTimeScale(0.0f);
}

const char* ShipServices::causeKey(const Scene& scene, Loss loss) {
  if (loss == Loss::OutOfSea) return "gameOver.outOfSea";
  const MovePlayerController* controller = helm(scene);
  switch (controller ? controller->lastHarm() : MovePlayerController::Harm::None) {
    case MovePlayerController::Harm::Gunfire: return "gameOver.gunfire";
    case MovePlayerController::Harm::Hazard: return "gameOver.aground";
    case MovePlayerController::Harm::None: break;
  }
  return "gameOver.sunk";
}

void ShipServices::showGameOverPanel(const Scene& scene, Loss loss) {
  show(gameOverUI, true);
  const GameTexts& texts = GameTexts::current();
  write(txtGameOverCause, texts.get(causeKey(scene, loss)));
  VisitFigures::Figures figures = visit_.since(Profile::readStored());
  write(txtVisitDays, std::to_string(figures.days));
  write(txtVisitSunk, std::to_string(figures.sunk));
  write(txtVisitWrecks, std::to_string(figures.wrecks));
}

void ShipServices::pause(Engine& engine) { engine.setTimeScale(0.0f); }

void ShipServices::resume(Engine& engine) {
  // After a game over the level stays frozen behind its panel until it is left.
  if (!lost()) engine.setTimeScale(1.0f);
}

// --- repair ----------------------------------------------------------------------------------

void ShipServices::repair(const Scene& scene, IslandScreen& screen) {
  Profile::LoadProfile();
  MovePlayerController* controller = helm(scene);
  if (!controller) {
    noHelm_.write(scene.log(), "InterfaceOstrov: no player ship to repair");
    return;
  }
  float health = controller->healthcheckCurrent;
  switch (Repair::apply(Profile::record(), health)) {
    case Repair::Outcome::NoTimber: screen.warnNotEnough(); break;
    case Repair::Outcome::NotDamaged: show(_WarningHealthPlayer, true); break;
    case Repair::Outcome::Repaired:
      // The timber is paid and the hull mended together; a save the store refuses is kept
      // and written later, so what is shown is what will be stored.
      Profile::SaveProfile();
      screen.refreshStock(scene, Resource::Samwill);
      controller->healthcheckCurrent = health;
      write(controller->healthPoint, formatNumber(health));
      if (Slider* bar = controller->CanvasHealth.get()) bar->setValueSilently(health);
      return;
  }
  Profile::SaveProfile();
}

}  // namespace bs
