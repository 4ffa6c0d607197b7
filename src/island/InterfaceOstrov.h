#pragma once

#include <string>
#include <vector>

#include "island/IslandSeams.h"
#include "island/Market.h"
#include "island/Tavern.h"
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
class TypeRegistry;

// The home island of a level: its start-up (which buildings stand, the stored day and
// stocks on screen, the hired crew), the island menu, the ten buildings raised in order,
// the market and the tavern. Each concern's rules live in a class of its own (BuildingList,
// LevelProgress, Market, Tavern, BuildForecast); this component holds the scene's objects and
// shows what those rules decide. The ship's care (boundary, game over) and the port's
// escort go through IslandSeams. One per level scene.
class InterfaceOstrov : public IslandInterface {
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
  Handle<Label> textSkillsTeamMove, textSkillsTeamRotate, textSkillsTeamReload;
  Handle<Label> _costSkillsTeamFerm, _costSkillsTeamGold;
  Handle<SceneObject> _panelTeamSkills;
  Handle<Label> panTeamSkillMove, panTeamSkillRotate, panTeamSkillReload;
  Handle<SceneObject> _WarningTeamExist;

  // --- the ship: boundary and game over ----------------------------------------------------
  Handle<MovePlayerController> _movePlayerController;  // found in the scene if unset
  Handle<SceneObject> ship;          // the ship measured; unset: the controller's object
  Handle<Boundary> boundary;         // unset: no boundary check
  Handle<SceneObject> warningUI, gameOverUI, _menuNavShip, _kolokolMusic;

  void onStart() override;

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

  // The ship, the pause. After a game over the level stays frozen: the island menu no longer
  // opens and closing a panel does not start time again.
  void GameOver() override;
  void CheckBoundary();
  void OnPanelPauseGame();
  void OffPanelPauseGame();

  int gameOvers() const { return gameOvers_; }
  IslandSeams& seams() { return seams_; }
  GameManager* level();
  MovePlayerController* helm();

  static void registerType(TypeRegistry& registry);

 private:
  // Loads the stored profile; a trade the market computed but did not sell is dropped.
  void load();
  // Saves after a purchase; false (with the record put back to `before`) when the store refused.
  bool savePurchase(const PlResObj& before);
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
  void refreshStock(Resource resource);
  void refreshAllStocks();
  void showHiredCrew();

  ::bs::Market market_;
  Tavern tavern_;
  IslandSeams seams_;
  int gameOvers_ = 0;
};

}  // namespace bs
