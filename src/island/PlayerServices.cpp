/*
 * Carries out what happens to the player's ship and visit during a level, working on the
 * InterfaceOstrov passed into each call. Repair, leaving and the video reward share one order:
 * load the profile, change the record, save it, and only then refresh labels or change scene. Game
 * over stands apart, since it changes the scene and the ship but leaves the profile as stored. The
 * rewarded video is requested first, shown later through the same video_ member, and paid for in
 * videoWatched.
 */
#include "island/PlayerServices.h"

#include "ads/viewReclama.h"
#include "island/InterfaceOstrov.h"
#include "island/LevelProgress.h"
#include "island/Repair.h"
#include "island/Resource.h"
#include "level/Stock.h"
#include "localization/GameTexts.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/services/GameSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WriteLabel.h"
#include "player/MovePlayerController.h"

namespace bs {

void PlayerServices::startUp(InterfaceOstrov& island) {
  boundary_.start(island);
  show(island.gameOverUI, false);
}

void PlayerServices::requestVideo(InterfaceOstrov& island) {
  // Without settings the island keeps the adUnitId it already has, and the request below uses
  // that.
  if (const GameSettings* settings = island.services().settings) island.adUnitId = settings->advertRewardedUnit;
  AdvertService* service = island.services().adverts;
  if (!service) {
    noAdverts_.write(island.engine().log(), "InterfaceOstrov: no advert service; no rewarded video");
    return;
  }
  video_.request(*service, island.adUnitId, island);
  island.rewardedAd = static_cast<int>(video_.advert());
}

void PlayerServices::gameOver(InterfaceOstrov& island, Loss loss) {
  island.engine().log().info(std::string("InterfaceOstrov: game over, ") +
                             (loss == Loss::Sunk ? "the ship sank" : "the ship left the sea"));
  for (const Handle<SceneObject>* hidden :
       {&island._menuNavShip, &island._menuOstrov, &island._bgMusic, &island._kolokolMusic, &island.warningUI}) {
    show(*hidden, false);
  }
  // Nothing may bring time back while the panel is up: the island menu's control, and the
  // key that presses it, are disabled.
  if (Button* approach = island.butOpenMenuOstrov.get()) approach->clickable = false;
  // The hull goes to 0 for either loss, so a ship that left the sea with health remaining also
  // ends with an empty hull and the explosion.
  if (MovePlayerController* controller = island.helm()) {
    controller->healthcheckCurrent = 0.0f;
    show(controller->_explosivEffectPl, true);
  }
  showGameOverPanel(island, loss);
  // Time stops last, once the panel and its figures are in place.
  island.engine().setTimeScale(0.0f);
}

// Leaving the sea is decided by the loss alone, so an earlier hit does not change the text. For a
// sinking the ship's last harm picks the key; with no ship, or no harm recorded, the general
// "gameOver.sunk" is used.
const char* PlayerServices::causeKey(InterfaceOstrov& island, Loss loss) {
  if (loss == Loss::OutOfSea) return "gameOver.outOfSea";
  const MovePlayerController* controller = island.helm();
  switch (controller ? controller->lastHarm() : MovePlayerController::Harm::None) {
    case MovePlayerController::Harm::Gunfire: return "gameOver.gunfire";
    case MovePlayerController::Harm::Hazard: return "gameOver.aground";
    case MovePlayerController::Harm::None: break;
  }
  return "gameOver.sunk";
}

void PlayerServices::showGameOverPanel(InterfaceOstrov& island, Loss loss) {
  show(island.gameOverUI, true);
  const GameTexts& texts = GameTexts::current();
  write(island.txtGameOverCause, texts.get(causeKey(island, loss)));
  // The figures are measured against the stored profile, read separately from the record in use.
  VisitFigures::Figures figures = island.visit().since(Profile::readStored());
  write(island.txtVisitDays, std::to_string(figures.days));
  write(island.txtVisitSunk, std::to_string(figures.sunk));
  write(island.txtVisitWrecks, std::to_string(figures.wrecks));
}

void PlayerServices::repair(InterfaceOstrov& island) {
  Profile::LoadProfile();
  PlResObj& record = Profile::record();
  MovePlayerController* controller = island.helm();
  if (!controller) {
    noHelm_.write(island.engine().log(), "InterfaceOstrov: no player ship to repair");
    return;
  }
  // Repair works on this copy, and the ship receives it only in the Repaired case. With one
  // Samwill in stock and a hull at 60, the copy becomes 65, the stock 0, and the ship is set to 65
  // after the save.
  float health = controller->healthcheckCurrent;
  switch (Repair::apply(record, health)) {
    case Repair::Outcome::NoTimber: show(island._WarningNotRes, true); break;
    case Repair::Outcome::NotDamaged: show(island._WarningHealthPlayer, true); break;
    case Repair::Outcome::Repaired:
      // The timber is paid and the hull mended together; a save the store refuses is kept
      // and written later, so what is shown is what will be stored.
      Profile::SaveProfile();
      island.refreshStock(Resource::Samwill);
      controller->healthcheckCurrent = health;
      write(controller->healthPoint, formatNumber(health));
      if (Slider* bar = controller->CanvasHealth.get()) bar->setValueSilently(health);
      return;
  }
  // Reached only by the two refusals, which leave the record as it was loaded; a completed repair
  // has saved and returned above.
  Profile::SaveProfile();
}

void PlayerServices::leaveLevel(InterfaceOstrov& island) {
  Profile::LoadProfile();
  // The snapshot is copied from the record just loaded and must be saved before the level-select
  // scene is requested, or the buildings kept would not reach the store.
  LevelProgress::keepSnapshot(Profile::record());
  Profile::SaveProfile();
  show(island._bgMusic, false);
  show(island._kolokolMusic, false);
  // Not loaded yet (or never): the exit goes on without it.
  if (viewReclama* adverts = island._viewReclama.get()) adverts->ShowInterstitialAd();
  island.engine().loadScene(kLevelSelectScene);
}

void PlayerServices::showVideo(InterfaceOstrov& island) {
  // One video a visit: once shown, the button looks used (a press then does nothing more).
  if (!video_.show()) return;
  if (Button* button = island.butWatchVideo.get()) button->dimmed = true;
}

void PlayerServices::videoWatched(InterfaceOstrov& island) {
  Profile::LoadProfile();
  PlResObj& record = Profile::record();
  for (Resource resource : Resources::kAll) {
    // Each resource is raised separately, so a stock of 4 becomes 7. The addition goes through
    // Stock::add rather than a plain sum.
    Resources::stockIn(record, resource) = Stock::add(Resources::stockIn(record, resource), kVideoReward);
  }
  Profile::SaveProfile();
  island.refreshAllStocks();
}

}  // namespace bs
