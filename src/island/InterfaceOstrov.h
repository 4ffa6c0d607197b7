#pragma once

#include <string>
#include <vector>

#include "ads/RewardedAdvert.h"
#include "island/IslandSeams.h"
#include "island/Market.h"
#include "island/Port.h"
#include "island/Tavern.h"
#include "island/VisitFigures.h"
#include "level/IslandInterface.h"
#include "platform/scene/Handle.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs {

class BackgroundMusic;
class Boundary;
class Button;
class GameManager;
class Label;
class MovePlayerController;
class Picture;
class SceneObject;
class Slider;
class StateUnitAtack;
class TypeRegistry;
class viewReclama;

// The home island of a level: its start-up (which buildings stand, the stored day and
// stocks on screen, the hired crew, the escort in service), the island menu, the ten
// buildings raised in order, the market, the tavern and the port's escort ship, and the
// player's services beside them: repair, game over, pause, leaving the level and the
// rewarded video. Each concern's rules live in a class of its own (BuildingList,
// LevelProgress, Market, Tavern, BuildForecast, Port, Repair, VisitFigures); this component
// holds the scene's objects and shows what those rules decide. The ship's care and the
// port's escort go through IslandSeams. One per level scene.
class InterfaceOstrov : public IslandInterface, public RewardedAdvertHandlers {
 public:
  static inline PlResObj& plresobj = Profile::record();

  // --- island and building list ------------------------------------------------------
  Handle<GameManager> _gameManager;  // the level controller; found in the scene if unset
  Handle<SceneObject> _menuOstrov;   // the island menu panel
  Handle<SceneObject> _WarningNotRes, _WarningPosPlayerToPort;
  // The buildings' scene objects, shown while they stand.
  Handle<SceneObject> Ferm, Samwill, Market, Quarry, Taverna, Mine, Forge, Fort, Port, Mayak;
  std::vector<Handle<Picture>> imgBildungScroll = std::vector<Handle<Picture>>(10);
  std::vector<Handle<Button>> butBildungScroll = std::vector<Handle<Button>>(11);
  Handle<SceneObject> txtDayFerm, txtDaySamwill, txtDayQuarry, txtDayMine, txtDayGold;
  Handle<SceneObject> _butMenuMarket, _butMemuTaverna, _butMemuPort;
  Handle<SceneObject> _bgMusic;
  Handle<BackgroundMusic> _musicPlayBG;  // may be unset
  bool _enterPosPlayerToPort = false;    // a ship is on the port's building site
  // Production and cost labels of the building list, filled when the menu opens.
  Handle<Label> xFermCostFerm, xFermCostSumwill, xFermCostGold, xFermMakeFerm;
  Handle<Label> xSamwillCostFerm, xSamwillCostSumwill, xSamwillCostGold, xSamwillMakeSamwill;
  Handle<Label> xMarketCostFerm, xMarketCostSumwill, xMarketCostGold, xMarketMakeGold;
  Handle<Label> xQuarryCostSamwill, xQuarryCostMine, xQuarryCostGold, xQuarryMakeQuarry;
  Handle<Label> xTavernaCostFerm, xTavernaCostQuarry, xTavernaCostGold;
  Handle<Label> xMineCostSamwill, xMineCostMine, xMineCostGold, xMineMakeMine;
  Handle<Label> xForgeCostQuarry, xForgeCostMine, xForgeCostGold;
  Handle<Label> xFortCostQuarry, xFortCostMine, xFortCostGold;
  Handle<Label> xPortCostSamwill, xPortCostQuarry, xPortCostGold;
  Handle<Label> xMayakCostQuarry, xMayakCostMine, xMayakCostGold;
  Handle<Label> xShipUnit1CostFerm, xShipUnit1CostSamwill, xShipUnit1CostMine, xShipUnit1CostGold;
  Handle<Label> nextBuildingForecast;  // what the next building lacks and when it is covered
  Handle<SceneObject> victoryNotice;   // shown when the lighthouse wins the level

  // --- market --------------------------------------------------------------------------
  std::vector<std::string> butImgResMarket = std::vector<std::string>(6);  // Ferm..Gold, then nothing
  Handle<Picture> butActionRes, butItogRes;  // the give and receive choices
  Handle<Label> textActionSales, textItogResSales;
  Handle<Slider> sliderSalesRes;
  Handle<Button> butSalesRes;
  Handle<SceneObject> zvukMonet;  // its sound plays each time it is shown
  Handle<SceneObject> menuFinishActionMarket, _warningEnterRes;
  int marketCurSalesRes = 0;

  // --- tavern --------------------------------------------------------------------------
  std::vector<std::string> ImgSkillsTeam = std::vector<std::string>(6);  // crew pictures in crew order
  Handle<Picture> _imgSkillsTeam, _imgCurrentTeam;  // the crew looked at, the crew hired
  Handle<Button> butEmployTeam;
  std::vector<Handle<Button>> butSkillsTeam = std::vector<Handle<Button>>(6);  // the crews' buttons
  Handle<Label> textSkillsTeamMove, textSkillsTeamRotate, textSkillsTeamReload;
  Handle<Label> _costSkillsTeamFerm, _costSkillsTeamGold;
  Handle<SceneObject> _panelTeamSkills;
  Handle<Label> panTeamSkillMove, panTeamSkillRotate, panTeamSkillReload;
  Handle<SceneObject> _WarningTeamExist;

  // --- the port's escort ship (berth, start and patrol point: IslandInterface) ---------------
  Handle<SceneObject> ShipUnit1;
  Handle<StateUnitAtack> _stateUnitAtack;  // unset: the one on ShipUnit1
  Handle<SceneObject> xShipUnit1Status, infoShipUnit1Status;
  Handle<SceneObject> butShipUnit1StatusTOHOME, butShipUnit1StatusFOLLOW, butShipUnit1StatusPATROL;

  // --- the ship: boundary, game over, repair ------------------------------------------------
  Handle<MovePlayerController> _movePlayerController;  // found in the scene if unset
  Handle<SceneObject> ship;          // the ship measured; unset: the controller's object
  Handle<Boundary> boundary;         // unset: no boundary check
  Handle<SceneObject> warningUI, gameOverUI, _menuNavShip, _kolokolMusic;
  Handle<Button> butOpenMenuOstrov;  // the island-approach control, disabled at game over
  Handle<Label> txtGameOverCause, txtVisitDays, txtVisitSunk, txtVisitWrecks;
  Handle<SceneObject> _WarningHealthPlayer;

  // --- leaving the level and the adverts -------------------------------------------------------
  Handle<viewReclama> _viewReclama;
  Handle<Button> butWatchVideo;  // looks used once the visit's one video has been shown
  int rewardedAd = 0;    // the rewarded video's number with the advert service
  std::string adUnitId;  // the rewarded advert unit, from the settings at start

  void onStart() override;
  // While the menu is up: what the stock does not cover looks unavailable.
  void onFrame() override;
  void onRemove() override { seams_.shipCare().shutDown(*this); }

  // The island menu.
  void OpenMenuOstrov();
  void bildingFerm() { raise(0); }
  void bildingSamwill() { raise(1); }
  void bildingMarket() { raise(2); }
  void bildingQuarry() { raise(3); }
  void bildingTaverna() { raise(4); }
  void bildingMine() { raise(5); }
  void bildingForge() { raise(6); }
  void bildingFort() { raise(7); }
  void bildingPort() { raise(8); }
  void bildingMayak() { raise(9); }

  // The market.
  void AddSpriteActionFerm() { pickGive(Resource::Ferm); }
  void AddSpriteActionSamwill() { pickGive(Resource::Samwill); }
  void AddSpriteActionQuarry() { pickGive(Resource::Quarry); }
  void AddSpriteActionMine() { pickGive(Resource::Mine); }
  void AddSpriteActionGold() { pickGive(Resource::Gold); }
  void AddSpriteItogFerm() { pickReceive(Resource::Ferm); }
  void AddSpriteItogSamwill() { pickReceive(Resource::Samwill); }
  void AddSpriteItogQuarry() { pickReceive(Resource::Quarry); }
  void AddSpriteItogMine() { pickReceive(Resource::Mine); }
  void AddSpriteItogGold() { pickReceive(Resource::Gold); }
  // The slider's value change: the value is sliderSalesRes's.
  void SelectPriceSalesRes(float value);
  void FinishActionMarket();

  // The tavern.
  void AddSpriteTeam1() { lookAtCrew(0); }
  void AddSpriteTeam2() { lookAtCrew(1); }
  void AddSpriteTeam3() { lookAtCrew(2); }
  void AddSpriteTeam4() { lookAtCrew(3); }
  void AddSpriteTeam5() { lookAtCrew(4); }
  void AddSpriteTeam6() { lookAtCrew(5); }
  void EmployTeam();
  void OffOnPanelTeamSkills();

  // The port's escort.
  void bildingShipUnit1() { seams_.escortDesk().commission(*this); }
  void SelectTargetShipUnitTOHOME() override { seams_.escortDesk().order(*this, Port::kHome); }
  void SelectTargetShipUnitFOLLOW() { seams_.escortDesk().order(*this, Port::kFollow); }
  void SelectTargetShipUnitPATROL() { seams_.escortDesk().order(*this, Port::kPatrol); }
  void destroyInfoUnitShip() override { seams_.escortDesk().refresh(*this); }

  // The ship, the pause, the exit. After a game over the level stays frozen: the island menu
  // no longer opens and closing a panel does not start time again.
  void GameOver() override { endLevel(ShipCare::Loss::Sunk); }
  // The level is lost; the first loss names the cause on the panel.
  void endLevel(ShipCare::Loss loss);
  void CheckBoundary();
  void ReparirenShip() { seams_.shipCare().repair(*this); }
  void OnPanelPauseGame();
  void OffPanelPauseGame();
  void PanelExitMenu() { seams_.shipCare().leaveLevel(*this); }

  // The rewarded video.
  void ShowVideoAd() { seams_.shipCare().showVideo(*this); }
  void HandleRewardedAdLoaded(const AdvertNotice& args) override { logAdvert(args); }
  void HandleRewardedAdFailedToLoad(const AdvertNotice& args) override { logAdvert(args); }
  void HandleRewardedAdOpening(const AdvertNotice& args) override { logAdvert(args); }
  void HandleRewardedAdFailedToShow(const AdvertNotice& args) override { logAdvert(args); }
  // Pays 3 of each resource; the reward the service reports is not used.
  void HandleUserEarnedReward(const AdvertNotice&) override { seams_.shipCare().videoWatched(*this); }
  void HandleRewardedAdClosed(const AdvertNotice& args) override { logAdvert(args); }

  int gameOvers() const { return gameOvers_; }
  IslandSeams& seams() { return seams_; }
  const VisitFigures& visit() const { return visit_; }
  GameManager* level();
  MovePlayerController* helm();

  // For the seams: the level screen's stock labels.
  void refreshStock(Resource resource);
  void refreshAllStocks();

  static void registerType(TypeRegistry& registry);

 private:
  // Loads the stored profile; a trade the market computed but did not sell is dropped.
  void load();
  void logAdvert(const AdvertNotice& args);
  void raise(int index);
  void pickGive(Resource resource);
  void pickReceive(Resource resource);
  void lookAtCrew(int index);

  void applyLevelProgress();
  void showIsland();
  void showBuilding(int index, bool standing);
  void applySpawnRate(int index);
  void fillMenuLabels();
  void refreshForecast();
  void showAvailability();
  void showHiredCrew();

  ::bs::Market market_;
  Tavern tavern_;
  IslandSeams seams_;
  VisitFigures visit_;
  int gameOvers_ = 0;
};

}  // namespace bs
