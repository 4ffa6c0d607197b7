/*
 * Brings the ten buildings in the scene into line with the profile record, using tables whose rows
 * follow the building list's order. At start-up applyLevelProgress settles and saves the record,
 * and showIsland then draws what the record says stands, so it has to come second. A purchase goes
 * through raise, which checks the record, changes it, saves it and only then updates the scene.
 * Both paths share showBuilding for the looks and applyEffects for what a building changes in the
 * level. The menu's prices and dimmed buttons are worked out from the same list and the same check
 * that raise uses.
 */
#include "island/IslandBuildings.h"

#include <array>

#include "enemy/EnemySpawner.h"
#include "island/BuildingList.h"
#include "island/IslandScreen.h"
#include "island/LevelProgress.h"
#include "island/Port.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WriteLabel.h"
#include "profile/Profile.h"
#include "shared/Scenes.h"

namespace bs {

namespace {

using B = IslandBuildings;

constexpr Color kStandingTint = Color::white();
constexpr Color kMissingTint{0.45f, 0.45f, 0.45f, 1.0f};
constexpr float kMarketSpawnRate = 100.0f;  // seconds between enemy spawns once the market stands
constexpr float kFortSpawnRate = 80.0f;     // the same once the fort stands (wins over the market's)

// A building's objects beside its list entry: its daily indicator and its menu button.
struct BuildingScene {
  // Pointers to members, not handles, so one constant table serves whichever island object applies
  // it with this->*.
  Handle<SceneObject> B::*object;
  Handle<SceneObject> B::*daily;       // null: no daily indicator
  Handle<SceneObject> B::*menuButton;  // null: no panel of its own
};
// The row number is the building's list index, so rows must stay in list order. A row left out
// would leave a null object pointer, which showBuilding applies without a test. The market and the
// port name the same daily indicator, txtDayGold.
const std::array<BuildingScene, BuildingList::kCount> kBuildingScenes = {{
    {&B::Ferm, &B::txtDayFerm, nullptr},
    {&B::Samwill, &B::txtDaySamwill, nullptr},
    {&B::Market, &B::txtDayGold, &B::_butMenuMarket},
    {&B::Quarry, &B::txtDayQuarry, nullptr},
    {&B::Taverna, nullptr, &B::_butMemuTaverna},
    {&B::Mine, &B::txtDayMine, nullptr},
    {&B::Forge, nullptr, nullptr},
    {&B::Fort, nullptr, nullptr},
    {&B::Port, &B::txtDayGold, &B::_butMemuPort},
    {&B::Mayak, nullptr, nullptr},
}};

constexpr int kEscort = B::kEscort;
using R = Resource;
// Building numbers are list indexes, as in the table above. The size must equal the number of
// rows: a spare element would hold a null label pointer, and fillMenuLabels applies each one
// untested.
const std::array<B::PriceLabel, 39> kPriceLabels = {{
    {"xFermCostFerm", &B::xFermCostFerm, 0, R::Ferm, false},
    {"xFermCostSumwill", &B::xFermCostSumwill, 0, R::Samwill, false},
    {"xFermCostGold", &B::xFermCostGold, 0, R::Gold, false},
    {"xFermMakeFerm", &B::xFermMakeFerm, 0, R::Ferm, true},
    {"xSamwillCostFerm", &B::xSamwillCostFerm, 1, R::Ferm, false},
    {"xSamwillCostSumwill", &B::xSamwillCostSumwill, 1, R::Samwill, false},
    {"xSamwillCostGold", &B::xSamwillCostGold, 1, R::Gold, false},
    {"xSamwillMakeSamwill", &B::xSamwillMakeSamwill, 1, R::Samwill, true},
    {"xMarketCostFerm", &B::xMarketCostFerm, 2, R::Ferm, false},
    {"xMarketCostSumwill", &B::xMarketCostSumwill, 2, R::Samwill, false},
    {"xMarketCostGold", &B::xMarketCostGold, 2, R::Gold, false},
    {"xMarketMakeGold", &B::xMarketMakeGold, 2, R::Gold, true},
    {"xQuarryCostSamwill", &B::xQuarryCostSamwill, 3, R::Samwill, false},
    {"xQuarryCostMine", &B::xQuarryCostMine, 3, R::Mine, false},
    {"xQuarryCostGold", &B::xQuarryCostGold, 3, R::Gold, false},
    {"xQuarryMakeQuarry", &B::xQuarryMakeQuarry, 3, R::Quarry, true},
    {"xTavernaCostFerm", &B::xTavernaCostFerm, 4, R::Ferm, false},
    {"xTavernaCostQuarry", &B::xTavernaCostQuarry, 4, R::Quarry, false},
    {"xTavernaCostGold", &B::xTavernaCostGold, 4, R::Gold, false},
    {"xMineCostSamwill", &B::xMineCostSamwill, 5, R::Samwill, false},
    {"xMineCostMine", &B::xMineCostMine, 5, R::Mine, false},
    {"xMineCostGold", &B::xMineCostGold, 5, R::Gold, false},
    {"xMineMakeMine", &B::xMineMakeMine, 5, R::Mine, true},
    {"xForgeCostQuarry", &B::xForgeCostQuarry, 6, R::Quarry, false},
    {"xForgeCostMine", &B::xForgeCostMine, 6, R::Mine, false},
    {"xForgeCostGold", &B::xForgeCostGold, 6, R::Gold, false},
    {"xFortCostQuarry", &B::xFortCostQuarry, 7, R::Quarry, false},
    {"xFortCostMine", &B::xFortCostMine, 7, R::Mine, false},
    {"xFortCostGold", &B::xFortCostGold, 7, R::Gold, false},
    {"xPortCostSamwill", &B::xPortCostSamwill, 8, R::Samwill, false},
    {"xPortCostQuarry", &B::xPortCostQuarry, 8, R::Quarry, false},
    {"xPortCostGold", &B::xPortCostGold, 8, R::Gold, false},
    {"xMayakCostQuarry", &B::xMayakCostQuarry, 9, R::Quarry, false},
    {"xMayakCostMine", &B::xMayakCostMine, 9, R::Mine, false},
    {"xMayakCostGold", &B::xMayakCostGold, 9, R::Gold, false},
    {"xShipUnit1CostFerm", &B::xShipUnit1CostFerm, kEscort, R::Ferm, false},
    {"xShipUnit1CostSamwill", &B::xShipUnit1CostSamwill, kEscort, R::Samwill, false},
    {"xShipUnit1CostMine", &B::xShipUnit1CostMine, kEscort, R::Mine, false},
    {"xShipUnit1CostGold", &B::xShipUnit1CostGold, kEscort, R::Gold, false},
}};

// The make flag is tested first, so a production row never reaches a cost. The escort's -1 must be
// caught before BuildingList::at, since it is no list index. For example, xMineCostGold has
// building 5 and Gold, so it shows the gold entry of building 5's cost.
int priceOf(const B::PriceLabel& price) {
  if (price.make) return BuildingList::kDailyMake;
  const ResourceAmounts& cost = price.building == kEscort ? BuildingList::kEscortShipCost
                                                          : BuildingList::at(price.building).cost;
  return cost[static_cast<std::size_t>(Resources::index(price.resource))];
}

}  // namespace

std::span<const IslandBuildings::PriceLabel> IslandBuildings::priceLabels() { return kPriceLabels; }

// at() checks the range: -1 turns into a huge unsigned number and throws std::out_of_range, as
// does an index past the last row.
Handle<SceneObject> IslandBuildings::*IslandBuildings::objectOf(int index) {
  return kBuildingScenes.at(static_cast<std::size_t>(index)).object;
}

// With ten buildings in slots 0 to 9, the commission button is slot 10. A list of ten or fewer
// entries gives null, so callers must test the result.
Button* IslandBuildings::commissionButton() const {
  std::size_t slot = BuildingList::kCount;
  return slot < butBildungScroll.size() ? butBildungScroll[slot].get() : nullptr;
}

// --- start-up ------------------------------------------------------------------------------

void IslandBuildings::applyLevelProgress(const Scene& scene) {
  // A reference to the profile's own record, so the changes below are what SaveProfile stores.
  PlResObj& record = Profile::record();
  // A scene that is no level by its number (a test scene, a named one) plays as level 1.
  int sceneLevel = Scenes::levelOf(scene.number());
  if (sceneLevel == 0) sceneLevel = 1;
  if (LevelProgress::adoptLevel(record, sceneLevel)) {
    scene.log().info("InterfaceOstrov: the profile names no level being played; level " + std::to_string(sceneLevel) +
                     " is taken");
  }
  // apply receives only the record, so the level has to be settled in it beforehand.
  LevelProgress::apply(record);
  Profile::SaveProfile();
}

void IslandBuildings::showIsland(const Scene& scene, IslandScreen& screen) {
  for (int index = 0; index < BuildingList::kCount; ++index) {
    bool standing = BuildingList::stands(Profile::record(), index);
    showBuilding(index, standing);
    // Effects run in list order, which decides between the two spawn intervals: with both
    // standing, the market (row 2) sets 100 and the fort (row 7) then overwrites it with 80.
    if (standing) applyEffects(scene, screen, index);
  }
}

void IslandBuildings::showBuilding(int index, bool standing) {
  // This access is unchecked: index must lie between 0 and kCount - 1.
  const BuildingScene& parts = kBuildingScenes[static_cast<std::size_t>(index)];
  show(this->*parts.object, standing);
  std::size_t slot = static_cast<std::size_t>(index);
  // The picture and button lists can be shorter than the building list, and their entries can be
  // unset; such a building simply goes without that part.
  if (slot < imgBildungScroll.size()) {
    if (Picture* picture = imgBildungScroll[slot].get()) picture->tint = standing ? kStandingTint : kMissingTint;
  }
  if (slot < butBildungScroll.size()) {
    // The build button is there only while the building is missing, so a standing one cannot be
    // bought again from the list.
    if (Button* button = butBildungScroll[slot].get()) button->object().setActive(!standing);
  }
  // The indicator is only ever switched on here. Hiding it for a missing port (row 8) would also
  // hide the txtDayGold that a standing market (row 2) had just shown.
  if (standing && parts.daily) show(this->*parts.daily, true);
  if (parts.menuButton) show(this->*parts.menuButton, standing);
}

void IslandBuildings::applyEffects(const Scene& scene, IslandScreen& screen, int index) {
  // Null when the scene has no level controller; the lamp and the spawn interval are then left
  // alone.
  GameManager* controller = screen.level(scene);
  // The lamp follows the day from the moment the lighthouse stands, not only from the next start.
  if (index == BuildingList::kMayak) {
    if (controller) controller->_jobLightMayak = true;
    return;
  }
  // Past this line the index is the market or the fort, which is why the choice of rate below
  // needs only one test.
  if (index != BuildingList::kMarket && index != BuildingList::kFort) return;
  SceneObject* spawnerObject = controller ? controller->enemySpawner.get() : nullptr;
  EnemySpawner* spawner = spawnerObject ? spawnerObject->getComponent<EnemySpawner>() : nullptr;
  if (!spawner) {
    scene.log().info("InterfaceOstrov: no enemy spawner; the spawn interval stays as it is");
    return;
  }
  // The interval is assigned, not scaled, so applying the same building twice gives the same
  // result.
  spawner->spawnRate = index == BuildingList::kMarket ? kMarketSpawnRate : kFortSpawnRate;
}

// --- the island menu and the raises --------------------------------------------------------

void IslandBuildings::fillMenuLabels() {
  for (const PriceLabel& price : kPriceLabels) write(this->*price.label, std::to_string(priceOf(price)));
}

void IslandBuildings::showAvailability() {
  const PlResObj& record = Profile::record();
  // Dimmed, not disabled: a press still says why it is refused.
  auto dim = [](const Handle<Button>& handle, bool unavailable) {
    // Assigned both ways, so a button lights up again once its building becomes available.
    if (Button* button = handle.get()) button->dimmed = unavailable;
  };
  for (int index = 0; index < BuildingList::kCount; ++index) {
    std::size_t slot = static_cast<std::size_t>(index);
    if (slot >= butBildungScroll.size()) break;
    // The same check raise makes, so a button is dimmed exactly when a press would be refused, an
    // occupied port site included.
    dim(butBildungScroll[slot],
        BuildingList::check(record, index, _enterPosPlayerToPort) != BuildingList::Verdict::Raise);
  }
  // The escort is no entry of the building list, so its button, slot kCount, asks Port instead. It
  // is skipped when the list ends with the buildings.
  if (butBildungScroll.size() > BuildingList::kCount) {
    dim(butBildungScroll[BuildingList::kCount], !Port::canCommission(record));
  }
}

void IslandBuildings::raise(const Scene& scene, IslandScreen& screen, int index) {
  PlResObj& record = Profile::record();
  // Checked again here because dimmed buttons still take presses. Both refusals return before the
  // record is touched or saved.
  switch (BuildingList::check(record, index, _enterPosPlayerToPort)) {
    case BuildingList::Verdict::PortSiteOccupied: show(_WarningPosPlayerToPort, true); return;
    case BuildingList::Verdict::NotAvailable: screen.warnNotEnough(); return;
    case BuildingList::Verdict::Raise: break;
  }
  BuildingList::raise(record, index);
  // A save the store refuses is kept and written as soon as it can be: the purchase stands,
  // and what is shown is what will be stored.
  Profile::SaveProfile();
  applyEffects(scene, screen, index);
  const ResourceAmounts& cost = BuildingList::at(index).cost;
  for (Resource resource : Resources::kAll) {
    // A resource with cost 0 is not spent, so its label is already right.
    if (cost[static_cast<std::size_t>(Resources::index(resource))] > 0) screen.refreshStock(scene, resource);
  }
  showBuilding(index, true);
  // The forecast is computed from the record, so it must follow the raise to name the new next
  // building.
  screen.refreshForecast();
  // Shown here and not in applyEffects, which showIsland also runs: a lighthouse already standing
  // at start-up does not bring the notice up again.
  if (index == BuildingList::kMayak) show(victoryNotice, true);
}

}  // namespace bs
