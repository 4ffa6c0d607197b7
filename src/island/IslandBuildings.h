#pragma once

#include <span>
#include <vector>

#include "island/Resource.h"
#include "platform/scene/Handle.h"

namespace bs {

class Button;
class IslandScreen;
class Label;
class Picture;
class Scene;
class SceneObject;

// The ten buildings of the island in the scene: which stand when the level starts
// (LevelProgress), how they look on the island and in the island menu's list, the list's
// prices, raising one (BuildingList) with its effects on the level (the enemy spawn interval,
// the lighthouse lamp, the victory notice) and which build buttons the stock allows. The
// handles are the island interface's registered fields.
class IslandBuildings {
 public:
  Handle<SceneObject> _WarningPosPlayerToPort;
  // The buildings' scene objects, shown while they stand.
  Handle<SceneObject> Ferm, Samwill, Market, Quarry, Taverna, Mine, Forge, Fort, Port, Mayak;
  std::vector<Handle<Picture>> imgBildungScroll = std::vector<Handle<Picture>>(10);
  // The ten build buttons in list order, then the escort's commission button.
  std::vector<Handle<Button>> butBildungScroll = std::vector<Handle<Button>>(11);
  Handle<SceneObject> txtDayFerm, txtDaySamwill, txtDayQuarry, txtDayMine, txtDayGold;
  Handle<SceneObject> _butMenuMarket, _butMemuTaverna, _butMemuPort;
  bool _enterPosPlayerToPort = false;  // a ship is on the port's building site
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
  Handle<SceneObject> victoryNotice;  // shown when the lighthouse wins the level

  // A production or cost label of the building list and the number it shows.
  struct PriceLabel {
    const char* field;
    Handle<Label> IslandBuildings::*label;
    int building;  // list index; kEscort for the port's escort ship
    Resource resource;
    bool make;  // the daily production rather than a cost
  };
  static constexpr int kEscort = -1;
  static std::span<const PriceLabel> priceLabels();
  // The building's object on the island, by list index.
  static Handle<SceneObject> IslandBuildings::*objectOf(int index);

  // Start-up: the rule of the level's progress applied to the profile, and saved.
  void applyLevelProgress(const Scene& scene);
  // Start-up: each building shown as it stands, with its effects on the level.
  void showIsland(const Scene& scene, IslandScreen& screen);
  // The island menu opened: the list's prices.
  void fillMenuLabels();
  // While the menu is up: the build and commission buttons the stock does not allow look
  // unavailable.
  void showAvailability();
  void raise(const Scene& scene, IslandScreen& screen, int index);
  // The building list's entry after the ten buildings; null when the scene gave none.
  Button* commissionButton() const;

 private:
  void showBuilding(int index, bool standing);
  // What a standing building changes in the level: the market and the fort the enemy spawn
  // interval, the lighthouse its lamp.
  void applyEffects(const Scene& scene, IslandScreen& screen, int index);
};

}  // namespace bs
