/*
 * Brings the island interface up, opens its menu and hires crews by calling its parts (buildings,
 * market, tavern, ship services, escort) in a fixed order, and then describes the whole type to
 * the registry. The parts share one profile, which is loaded afresh before the menu is filled or a
 * crew is hired, so that both work from stored values. Opening the menu stops game time, and the
 * per-frame work is done only while the menu is up. The second half binds names to members:
 * fields, run-time values and the operations that can be called by name.
 */
#include "island/InterfaceOstrov.h"

#include "ads/viewReclama.h"
#include "effects/BackgroundMusic.h"
#include "escort/StateUnitAtack.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"

namespace bs {

// --- start-up and the island menu ------------------------------------------------------------

// The steps in the order they have always run: each reads what the ones before it loaded,
// applied or saved (the profile, the level's progress, the escort's record).
void InterfaceOstrov::onStart() {
  // The boundary watch is a routine, so its work goes on after onStart has returned, and it is
  // handed the scene and screen it needs rather than waiting for the steps below.
  startRoutine(watchBoundary(scene(), screen()));
  // The part's name is written out because several parts have a startUp of their own. The same
  // holds for showAvailability in onFrame, where both versions are wanted.
  ShipServices::startUp();
  MarketPanel::startUp();
  TavernPanel::startUp();
  // Loads the stored profile once the panels are up and before the visit begins. The level
  // progress, stocks and day shown below are drawn from it, so moving this call down would show
  // them from an older state.
  MarketPanel::reload();
  beginVisit();
  applyLevelProgress(scene());
  refreshAllStocks(scene());
  showStoredDay(scene());
  playMusic();
  requestVideo(scene(), *this);
  // Needs the loaded profile, because whether an escort is in service, and under which order, is
  // part of what is stored.
  PortEscort::startUp(scene(), *this);
  restoreHired();
  showIsland(scene(), screen());
}

void InterfaceOstrov::onFrame() {
  // With the menu closed there is nothing to refresh. While it is open the buttons are brought up
  // to date every frame, so a raise, a trade or a hire that changes the stocks shows in the
  // buildings and crews on offer without either panel telling the other. This relies on frames
  // still arriving while the time scale is zero.
  if (!menuUp()) return;
  IslandBuildings::showAvailability();
  TavernPanel::showAvailability();
}

void InterfaceOstrov::OpenMenuOstrov() {
  // A lost level stays frozen behind the game-over panel until it is left.
  if (lost()) return;
  // Must come before the labels, the commission button and the forecast, which all show what the
  // profile holds. It stands after the test for a lost level, so a refused opening loads nothing.
  MarketPanel::reload();
  openMenu();
  fillMenuLabels();
  // Entry 10 of the build buttons, just after the ten buildings, commissions the escort. The port
  // part decides between that button and the in-service mark.
  menuOpened(commissionButton());
  // Freezes the game behind the menu. Waits counted in game time, such as the one-second wait of
  // the boundary check, stand still too. The scale is still zero when this method returns, so
  // leaving the menu has to set it back.
  engine().setTimeScale(0.0f);
  // The next building and its shortfall follow from the flags and stocks just loaded. If the farm
  // alone stands, for example, the forecast is about the sawmill's entry, index 1, whatever the
  // stocks would allow further down the list.
  refreshForecast();
}

void InterfaceOstrov::EmployTeam() {
  // Checked before the stored profile is loaded: nothing looked at, or the crew shown as hired.
  if (!mayHire()) return;
  // The hire is paid from the stocks, so it starts from the stored profile and not from a copy
  // that may be out of date.
  MarketPanel::reload();
  hire(scene(), screen());
}

// The wording is left to RewardedAdvert; this method adds the engine's log, which is reached
// through the component.
void InterfaceOstrov::logAdvert(const AdvertNotice& args) { engine().log().info(RewardedAdvert::logLine(args)); }

// --- registration ----------------------------------------------------------------------------
// One table in the order the scene reference has always listed it; each part names the
// fields of one concern, the class that holds them, with IslandScreen's (and IslandInterface's
// berths) where the reference has always had them.

namespace {

using I = InterfaceOstrov;

// Each entry pairs a quoted name with a member and a description. The name is a separate string,
// so renaming a member leaves the registered name as it was, while editing the string changes what
// the field is known by.
void registerBuildingFields(TypeBuilder<I>& type) {
  type.field("_gameManager", &I::_gameManager, {"the level controller; unset: found in the scene"})
      .field("_menuOstrov", &I::_menuOstrov, {"the island menu panel"})
      .field("_WarningNotRes", &I::_WarningNotRes, {"warning: not enough resources, or not available yet"})
      .field("_WarningPosPlayerToPort", &I::_WarningPosPlayerToPort, {"warning: a ship is on the port's site"});
  // Registers ten fields, one per building, from index 0 ("Ferm") to index 9. Name and object come
  // from the same index, so they stay matched if the building list changes. The name also serves
  // as the scene object's name and as the fallback in the forecast text, so a change there reaches
  // further than this table.
  for (int index = 0; index < BuildingList::kCount; ++index) {
    type.field(BuildingList::at(index).name, IslandBuildings::objectOf(index),
               {"the building on the island, shown while it stands"});
  }
  // The two lists are read by building index and differ in length: ten pictures but eleven
  // buttons. Entry 3 is the quarry in both, and entry 10 exists only among the buttons.
  type.field("imgBildungScroll", &I::imgBildungScroll, {"the building list's ten pictures, in list order"})
      .field("butBildungScroll", &I::butBildungScroll,
             {"the ten build buttons in list order, then the escort's commission button"})
      .field("txtDayFerm", &I::txtDayFerm, {"daily farm produce indicator"})
      .field("txtDaySamwill", &I::txtDaySamwill, {"daily timber indicator"})
      .field("txtDayQuarry", &I::txtDayQuarry, {"daily stone indicator"})
      .field("txtDayMine", &I::txtDayMine, {"daily ore indicator"})
      .field("txtDayGold", &I::txtDayGold, {"daily gold indicator"})
      .field("_butMenuMarket", &I::_butMenuMarket, {"the menu button opening the market"})
      .field("_butMemuTaverna", &I::_butMemuTaverna, {"the menu button opening the tavern"})
      .field("_butMemuPort", &I::_butMemuPort, {"the menu button opening the port"})
      .field("_bgMusic", &I::_bgMusic, {"the background music object"})
      .field("_musicPlayBG", &I::_musicPlayBG, {"the background music player; may be unset"})
      .field("_enterPosPlayerToPort", &I::_enterPosPlayerToPort, {"a ship is on the port's building site"});
  // Each row of the price table carries its own field name and member, so a new price label is
  // added there and not here.
  for (const IslandBuildings::PriceLabel& price : IslandBuildings::priceLabels()) {
    type.field(price.field, price.label, {"price label of the building list"});
  }
  type.field("nextBuildingForecast", &I::nextBuildingForecast,
             {"label: what the next building lacks and when today's production covers it"})
      .field("victoryNotice", &I::victoryNotice, {"notice shown when the lighthouse wins the level"});
}

// Lists filled in the scene are matched by position. The market pictures run through the five
// resources and end with the one for nothing chosen at entry 5, and the crew pictures and crew
// buttons share one order, so entry 0 of each belongs to the first crew.
void registerPanelFields(TypeBuilder<I>& type) {
  type.field("butImgResMarket", &I::butImgResMarket, {"market pictures: Ferm, Samwill, Quarry, Mine, Gold, nothing"})
      .field("butActionRes", &I::butActionRes, {"picture of the resource to give"})
      .field("butItogRes", &I::butItogRes, {"picture of the resource to receive"})
      .field("textActionSales", &I::textActionSales, {"label of the amount to give"})
      .field("textItogResSales", &I::textItogResSales, {"label of the amount received"})
      .field("sliderSalesRes", &I::sliderSalesRes, {"the slider setting the amount to give"})
      .field("butSalesRes", &I::butSalesRes, {"the sell button"})
      .field("zvukMonet", &I::zvukMonet, {"the coin sound object, played each time it is shown"})
      .field("menuFinishActionMarket", &I::menuFinishActionMarket, {"notice: the same resource on both sides"})
      .field("_warningEnterRes", &I::_warningEnterRes, {"warning: pick what to give first"})
      .state("marketCurSalesRes", &I::marketCurSalesRes, {"amount received in the last computed trade", "count"})
      .field("ImgSkillsTeam", &I::ImgSkillsTeam, {"the six crew pictures in crew order"})
      .field("_imgSkillsTeam", &I::_imgSkillsTeam, {"picture of the crew looked at"})
      .field("_imgCurrentTeam", &I::_imgCurrentTeam, {"picture of the hired crew"})
      .field("butEmployTeam", &I::butEmployTeam, {"the hire button"})
      .field("butSkillsTeam", &I::butSkillsTeam, {"the six crews' buttons in crew order, dimmed when not affordable"})
      .field("textSkillsTeamMove", &I::textSkillsTeamMove, {"the looked-at crew's speed value"})
      .field("textSkillsTeamRotate", &I::textSkillsTeamRotate, {"the looked-at crew's turning value"})
      .field("textSkillsTeamReload", &I::textSkillsTeamReload, {"the looked-at crew's reload time"})
      .field("_costSkillsTeamFerm", &I::_costSkillsTeamFerm, {"the looked-at crew's Ferm price"})
      .field("_costSkillsTeamGold", &I::_costSkillsTeamGold, {"the looked-at crew's Gold price"})
      .field("_panelTeamSkills", &I::_panelTeamSkills, {"panel of the hired crew's values"})
      .field("panTeamSkillMove", &I::panTeamSkillMove, {"the hired crew's speed value"})
      .field("panTeamSkillRotate", &I::panTeamSkillRotate, {"the hired crew's turning value"})
      .field("panTeamSkillReload", &I::panTeamSkillReload, {"the hired crew's reload time"})
      .field("_WarningTeamExist", &I::_WarningTeamExist, {"warning: that crew is already aboard"});
}

// The first three entries depend on one another when left unset. With only the boundary set, the
// helm is looked up in the scene and its object is the ship that gets measured; with the boundary
// unset, no check is made whatever the other two hold.
void registerShipFields(TypeBuilder<I>& type) {
  type.field("_movePlayerController", &I::_movePlayerController, {"the player ship's helm; unset: found in the scene"})
      .field("ship", &I::ship, {"the ship measured against the boundary; unset: the helm's object"})
      .field("boundary", &I::boundary, {"the sea boundary; unset: no boundary check"})
      .field("warningUI", &I::warningUI, {"the out-of-bounds warning"})
      .field("gameOverUI", &I::gameOverUI, {"the game-over panel"})
      .field("_menuNavShip", &I::_menuNavShip, {"the ship's on-screen controls, hidden at game over"})
      .field("_kolokolMusic", &I::_kolokolMusic, {"the bell sound object, hidden at game over"})
      .field("butOpenMenuOstrov", &I::butOpenMenuOstrov,
             {"the control that opens the island menu near the island; disabled at game over"})
      .field("txtGameOverCause", &I::txtGameOverCause, {"game-over panel: why the level was lost"})
      .field("txtVisitDays", &I::txtVisitDays, {"game-over panel: days completed on this visit"})
      .field("txtVisitSunk", &I::txtVisitSunk, {"game-over panel: enemy ships sunk on this visit"})
      .field("txtVisitWrecks", &I::txtVisitWrecks, {"game-over panel: wrecks taken on this visit"})
      .field("_WarningHealthPlayer", &I::_WarningHealthPlayer, {"warning: the ship needs no repair"});
}

// Three berths are kept apart here: a new escort appears at the home berth, an escort out of
// service waits at the start position, and the patrol order uses a point of its own. The marks for
// home, follow and patrol stand for the stored orders 0, 1 and 2. The advert number and unit
// identifier are entered as state because they are obtained while the game runs, not linked in the
// scene.
void registerEscortAndAdvertFields(TypeBuilder<I>& type) {
  type.field("ShipUnit1", &I::ShipUnit1, {"the escort ship, shown while one is in service"})
      .field("_stateUnitAtack", &I::_stateUnitAtack, {"the escort's behaviour; unset: the one on ShipUnit1"})
      .field("posShipUnit1", &I::posShipUnit1,
             {"the escort's home berth: a new escort is put here, and the home order sails here"})
      .field("posShipUnitStart", &I::posShipUnitStart,
             {"where the escort starts at level start and waits while out of service"})
      .field("posShipUnitPatrol", &I::posShipUnitPatrol, {"the point the patrol order sails to"})
      .field("xShipUnit1Status", &I::xShipUnit1Status, {"the island menu's mark of an escort in service"})
      .field("infoShipUnit1Status", &I::infoShipUnit1Status,
             {"the level screen's escort panel, shown while an escort is in service"})
      .field("butShipUnit1StatusTOHOME", &I::butShipUnit1StatusTOHOME, {"mark of the home order"})
      .field("butShipUnit1StatusFOLLOW", &I::butShipUnit1StatusFOLLOW, {"mark of the follow order"})
      .field("butShipUnit1StatusPATROL", &I::butShipUnit1StatusPATROL, {"mark of the patrol order"})
      .field("_viewReclama", &I::_viewReclama, {"the interstitial advert shown as the level is left"})
      .field("butWatchVideo", &I::butWatchVideo, {"the watch-video button, looking used once the video was shown"})
      .state("rewardedAd", &I::rewardedAd, {"the rewarded video's number with the advert service; 0 for none"})
      .state("adUnitId", &I::adUnitId, {"the rewarded advert unit identifier, from the settings at start"});
}

// Makes methods callable by name. Each choice has its own operation, so the name carries the
// choice: ten for the buildings, five resources to give, five to receive and six crews.
// CheckBoundary is listed as well, although the once-a-second watch also goes through it, so it
// may run outside that rhythm.
void registerOperations(TypeBuilder<I>& type) {
  type.operation("OpenMenuOstrov", &I::OpenMenuOstrov)
      .operation("bildingFerm", &I::bildingFerm)
      .operation("bildingSamwill", &I::bildingSamwill)
      .operation("bildingMarket", &I::bildingMarket)
      .operation("bildingQuarry", &I::bildingQuarry)
      .operation("bildingTaverna", &I::bildingTaverna)
      .operation("bildingMine", &I::bildingMine)
      .operation("bildingForge", &I::bildingForge)
      .operation("bildingFort", &I::bildingFort)
      .operation("bildingPort", &I::bildingPort)
      .operation("bildingMayak", &I::bildingMayak)
      .operation("AddSpriteActionFerm", &I::AddSpriteActionFerm)
      .operation("AddSpriteActionSamwill", &I::AddSpriteActionSamwill)
      .operation("AddSpriteActionQuarry", &I::AddSpriteActionQuarry)
      .operation("AddSpriteActionMine", &I::AddSpriteActionMine)
      .operation("AddSpriteActionGold", &I::AddSpriteActionGold)
      .operation("AddSpriteItogFerm", &I::AddSpriteItogFerm)
      .operation("AddSpriteItogSamwill", &I::AddSpriteItogSamwill)
      .operation("AddSpriteItogQuarry", &I::AddSpriteItogQuarry)
      .operation("AddSpriteItogMine", &I::AddSpriteItogMine)
      .operation("AddSpriteItogGold", &I::AddSpriteItogGold)
      .operation("SelectPriceSalesRes", &I::SelectPriceSalesRes)
      .operation("FinishActionMarket", &I::FinishActionMarket)
      .operation("AddSpriteTeam1", &I::AddSpriteTeam1)
      .operation("AddSpriteTeam2", &I::AddSpriteTeam2)
      .operation("AddSpriteTeam3", &I::AddSpriteTeam3)
      .operation("AddSpriteTeam4", &I::AddSpriteTeam4)
      .operation("AddSpriteTeam5", &I::AddSpriteTeam5)
      .operation("AddSpriteTeam6", &I::AddSpriteTeam6)
      .operation("EmployTeam", &I::EmployTeam)
      .operation("OffOnPanelTeamSkills", &I::OffOnPanelTeamSkills)
      .operation("bildingShipUnit1", &I::bildingShipUnit1)
      .operation("SelectTargetShipUnitTOHOME", &I::SelectTargetShipUnitTOHOME)
      .operation("SelectTargetShipUnitFOLLOW", &I::SelectTargetShipUnitFOLLOW)
      .operation("SelectTargetShipUnitPATROL", &I::SelectTargetShipUnitPATROL)
      .operation("destroyInfoUnitShip", &I::destroyInfoUnitShip)
      .operation("GameOver", &I::GameOver)
      .operation("CheckBoundary", &I::CheckBoundary)
      .operation("ReparirenShip", &I::ReparirenShip)
      .operation("OnPanelPauseGame", &I::OnPanelPauseGame)
      .operation("OffPanelPauseGame", &I::OffPanelPauseGame)
      .operation("PanelExitMenu", &I::PanelExitMenu)
      .operation("ShowVideoAd", &I::ShowVideoAd);
}

}  // namespace

// All five helpers add to the same builder, passed by reference, so the order of these calls is
// the order of the finished table.
void InterfaceOstrov::registerType(TypeRegistry& registry) {
  TypeBuilder<I> type = registry.add<I>("InterfaceOstrov");
  registerBuildingFields(type);
  registerPanelFields(type);
  registerShipFields(type);
  registerEscortAndAdvertFields(type);
  registerOperations(type);
}

}  // namespace bs
