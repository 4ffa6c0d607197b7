#include "island/InterfaceOstrov.h"

#include <array>

#include "ads/viewReclama.h"
#include "effects/BackgroundMusic.h"
#include "enemy/EnemySpawner.h"
#include "escort/StateUnitAtack.h"
#include "island/BuildForecast.h"
#include "island/BuildingList.h"
#include "island/ForecastText.h"
#include "island/LevelProgress.h"
#include "level/GameManager.h"
#include "localization/GameTexts.h"
#include "localization/Languages.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WriteLabel.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"
#include "shared/Scenes.h"

namespace bs {

namespace {

using I = InterfaceOstrov;

constexpr Color kStandingTint = Color::white();
constexpr Color kMissingTint{0.45f, 0.45f, 0.45f, 1.0f};
constexpr float kMarketSpawnRate = 100.0f;  // seconds between enemy spawns once the market stands
constexpr float kFortSpawnRate = 80.0f;     // the same once the fort stands (wins over the market's)

template <typename T>
void showObjectOf(const Handle<T>& component, bool shown) {
  if (T* target = component.get()) target->object().setActive(shown);
}

void setClickable(const Handle<Button>& button, bool clickable) {
  if (Button* target = button.get()) target->clickable = clickable;
}

void setImage(const Handle<Picture>& picture, const std::string& image) {
  if (Picture* target = picture.get()) target->image = image;
}

// An image name of a scene-filled list, or none when the scene gave fewer.
std::string entryOf(const std::vector<std::string>& images, int index) {
  std::size_t at = static_cast<std::size_t>(index);
  return at < images.size() ? images[at] : std::string();
}

// A building's objects beside its list entry: its daily indicator and its menu button.
struct BuildingScene {
  Handle<SceneObject> I::*object;
  Handle<SceneObject> I::*daily;       // null: no daily indicator
  Handle<SceneObject> I::*menuButton;  // null: no panel of its own
};
const std::array<BuildingScene, BuildingList::kCount> kBuildingScenes = {{
    {&I::Ferm, &I::txtDayFerm, nullptr},
    {&I::Samwill, &I::txtDaySamwill, nullptr},
    {&I::Market, &I::txtDayGold, &I::_butMenuMarket},
    {&I::Quarry, &I::txtDayQuarry, nullptr},
    {&I::Taverna, nullptr, &I::_butMemuTaverna},
    {&I::Mine, &I::txtDayMine, nullptr},
    {&I::Forge, nullptr, nullptr},
    {&I::Fort, nullptr, nullptr},
    {&I::Port, &I::txtDayGold, &I::_butMemuPort},
    {&I::Mayak, nullptr, nullptr},
}};

// A production or cost label of the building list and the number it shows.
struct PriceLabel {
  const char* field;
  Handle<Label> I::*label;
  int building;  // list index; -1 for the port's escort ship
  Resource resource;
  bool make;     // the daily production rather than a cost
};
constexpr int kEscort = -1;
using R = Resource;
const std::array<PriceLabel, 39> kPriceLabels = {{
    {"xFermCostFerm", &I::xFermCostFerm, 0, R::Ferm, false},
    {"xFermCostSumwill", &I::xFermCostSumwill, 0, R::Samwill, false},
    {"xFermCostGold", &I::xFermCostGold, 0, R::Gold, false},
    {"xFermMakeFerm", &I::xFermMakeFerm, 0, R::Ferm, true},
    {"xSamwillCostFerm", &I::xSamwillCostFerm, 1, R::Ferm, false},
    {"xSamwillCostSumwill", &I::xSamwillCostSumwill, 1, R::Samwill, false},
    {"xSamwillCostGold", &I::xSamwillCostGold, 1, R::Gold, false},
    {"xSamwillMakeSamwill", &I::xSamwillMakeSamwill, 1, R::Samwill, true},
    {"xMarketCostFerm", &I::xMarketCostFerm, 2, R::Ferm, false},
    {"xMarketCostSumwill", &I::xMarketCostSumwill, 2, R::Samwill, false},
    {"xMarketCostGold", &I::xMarketCostGold, 2, R::Gold, false},
    {"xMarketMakeGold", &I::xMarketMakeGold, 2, R::Gold, true},
    {"xQuarryCostSamwill", &I::xQuarryCostSamwill, 3, R::Samwill, false},
    {"xQuarryCostMine", &I::xQuarryCostMine, 3, R::Mine, false},
    {"xQuarryCostGold", &I::xQuarryCostGold, 3, R::Gold, false},
    {"xQuarryMakeQuarry", &I::xQuarryMakeQuarry, 3, R::Quarry, true},
    {"xTavernaCostFerm", &I::xTavernaCostFerm, 4, R::Ferm, false},
    {"xTavernaCostQuarry", &I::xTavernaCostQuarry, 4, R::Quarry, false},
    {"xTavernaCostGold", &I::xTavernaCostGold, 4, R::Gold, false},
    {"xMineCostSamwill", &I::xMineCostSamwill, 5, R::Samwill, false},
    {"xMineCostMine", &I::xMineCostMine, 5, R::Mine, false},
    {"xMineCostGold", &I::xMineCostGold, 5, R::Gold, false},
    {"xMineMakeMine", &I::xMineMakeMine, 5, R::Mine, true},
    {"xForgeCostQuarry", &I::xForgeCostQuarry, 6, R::Quarry, false},
    {"xForgeCostMine", &I::xForgeCostMine, 6, R::Mine, false},
    {"xForgeCostGold", &I::xForgeCostGold, 6, R::Gold, false},
    {"xFortCostQuarry", &I::xFortCostQuarry, 7, R::Quarry, false},
    {"xFortCostMine", &I::xFortCostMine, 7, R::Mine, false},
    {"xFortCostGold", &I::xFortCostGold, 7, R::Gold, false},
    {"xPortCostSamwill", &I::xPortCostSamwill, 8, R::Samwill, false},
    {"xPortCostQuarry", &I::xPortCostQuarry, 8, R::Quarry, false},
    {"xPortCostGold", &I::xPortCostGold, 8, R::Gold, false},
    {"xMayakCostQuarry", &I::xMayakCostQuarry, 9, R::Quarry, false},
    {"xMayakCostMine", &I::xMayakCostMine, 9, R::Mine, false},
    {"xMayakCostGold", &I::xMayakCostGold, 9, R::Gold, false},
    {"xShipUnit1CostFerm", &I::xShipUnit1CostFerm, kEscort, R::Ferm, false},
    {"xShipUnit1CostSamwill", &I::xShipUnit1CostSamwill, kEscort, R::Samwill, false},
    {"xShipUnit1CostMine", &I::xShipUnit1CostMine, kEscort, R::Mine, false},
    {"xShipUnit1CostGold", &I::xShipUnit1CostGold, kEscort, R::Gold, false},
}};

int priceOf(const PriceLabel& price) {
  if (price.make) return BuildingList::kDailyMake;
  const ResourceAmounts& cost =
      price.building == kEscort ? BuildingList::kEscortShipCost : BuildingList::at(price.building).cost;
  return cost[static_cast<std::size_t>(Resources::index(price.resource))];
}

// The level screen's label of each resource.
Handle<Label> GameManager::*stockLabel(Resource resource) {
  switch (resource) {
    case Resource::Ferm: return &GameManager::txtFermPlayer;
    case Resource::Samwill: return &GameManager::txtSamwillPlayer;
    case Resource::Quarry: return &GameManager::txtQuarryPlayer;
    case Resource::Mine: return &GameManager::txtMinePlayer;
    case Resource::Gold: return &GameManager::txtGoldPlayer;
  }
  return &GameManager::txtFermPlayer;
}

}  // namespace

GameManager* InterfaceOstrov::level() {
  if (!_gameManager) _gameManager = scene().findComponent<GameManager>(true);
  return _gameManager.get();
}

MovePlayerController* InterfaceOstrov::helm() {
  if (!_movePlayerController) _movePlayerController = scene().findComponent<MovePlayerController>(true);
  return _movePlayerController.get();
}

void InterfaceOstrov::load() {
  Profile::LoadProfile();
  market_.dropTrade();
}

// --- start-up ------------------------------------------------------------------------------

void InterfaceOstrov::onStart() {
  seams_.shipCare().startUp(*this);
  setClickable(butSalesRes, false);
  setClickable(butEmployTeam, false);
  load();
  visit_.begin(plresobj);
  applyLevelProgress();
  refreshAllStocks();
  GameManager* controller = level();
  if (controller) write(controller->txtSumDay, std::to_string(plresobj.plSumDay));
  show(_bgMusic, true);
  seams_.shipCare().requestVideo(*this);
  if (controller) {
    controller->sumDay = plresobj.plSumDay;
    if (plresobj.plObjBildungMayak == 1) controller->_jobLightMayak = true;
  }
  seams_.escortDesk().startUp(*this);
  if (tavern_.restore(plresobj)) {
    showHiredCrew();
    Profile::SaveProfile();
  }
  showIsland();
}

void InterfaceOstrov::onFrame() {
  const SceneObject* menu = _menuOstrov.get();
  if (menu && menu->activeInHierarchy()) showAvailability();
}

void InterfaceOstrov::showAvailability() {
  // Dimmed, not disabled: a press still says why it is refused.
  auto dim = [](const Handle<Button>& handle, bool unavailable) {
    if (Button* button = handle.get()) button->dimmed = unavailable;
  };
  for (int index = 0; index < BuildingList::kCount; ++index) {
    std::size_t slot = static_cast<std::size_t>(index);
    if (slot >= butBildungScroll.size()) break;
    dim(butBildungScroll[slot],
        BuildingList::check(plresobj, index, _enterPosPlayerToPort) != BuildingList::Verdict::Raise);
  }
  if (butBildungScroll.size() > BuildingList::kCount) {
    dim(butBildungScroll[BuildingList::kCount], !Port::canCommission(plresobj));
  }
  for (std::size_t crew = 0; crew < butSkillsTeam.size(); ++crew) {
    dim(butSkillsTeam[crew], !Tavern::affordable(plresobj, static_cast<int>(crew)));
  }
  int lookedAt = tavern_.lookedAt();
  dim(butEmployTeam, !Tavern::affordable(plresobj, lookedAt) || lookedAt == tavern_.shownHired());
}

void InterfaceOstrov::applyLevelProgress() {
  // A scene that is no level by its number (a test scene, a named one) plays as level 1.
  int sceneLevel = Scenes::levelOf(scene().number());
  if (sceneLevel == 0) sceneLevel = 1;
  if (LevelProgress::adoptLevel(plresobj, sceneLevel)) {
    engine().log().info("InterfaceOstrov: the profile names no level being played; level " +
                        std::to_string(sceneLevel) + " is taken");
  }
  LevelProgress::apply(plresobj);
  Profile::SaveProfile();
}

void InterfaceOstrov::showIsland() {
  for (int index = 0; index < BuildingList::kCount; ++index) {
    bool standing = BuildingList::stands(plresobj, index);
    showBuilding(index, standing);
    if (standing) applySpawnRate(index);
  }
}

void InterfaceOstrov::showBuilding(int index, bool standing) {
  const BuildingScene& parts = kBuildingScenes[static_cast<std::size_t>(index)];
  show(this->*parts.object, standing);
  std::size_t slot = static_cast<std::size_t>(index);
  if (slot < imgBildungScroll.size()) {
    if (Picture* picture = imgBildungScroll[slot].get()) picture->tint = standing ? kStandingTint : kMissingTint;
  }
  if (slot < butBildungScroll.size()) showObjectOf(butBildungScroll[slot], !standing);
  if (standing && parts.daily) show(this->*parts.daily, true);
  if (parts.menuButton) show(this->*parts.menuButton, standing);
}

void InterfaceOstrov::applySpawnRate(int index) {
  if (index != BuildingList::kMarket && index != BuildingList::kFort) return;
  GameManager* controller = level();
  SceneObject* spawnerObject = controller ? controller->enemySpawner.get() : nullptr;
  EnemySpawner* spawner = spawnerObject ? spawnerObject->getComponent<EnemySpawner>() : nullptr;
  if (!spawner) {
    engine().log().info("InterfaceOstrov: no enemy spawner; the spawn interval stays as it is");
    return;
  }
  spawner->spawnRate = index == BuildingList::kMarket ? kMarketSpawnRate : kFortSpawnRate;
}

// --- the island menu and the raises --------------------------------------------------------

void InterfaceOstrov::OpenMenuOstrov() {
  // A lost level stays frozen behind the game-over panel until it is left.
  if (gameOvers_ > 0) return;
  load();
  show(_menuOstrov, true);
  if (BackgroundMusic* music = _musicPlayBG.get()) music->TaskStopCoroutine();
  fillMenuLabels();
  seams_.escortDesk().menuOpened(*this);
  engine().setTimeScale(0.0f);
  refreshForecast();
}

void InterfaceOstrov::fillMenuLabels() {
  for (const PriceLabel& price : kPriceLabels) write(this->*price.label, std::to_string(priceOf(price)));
}

void InterfaceOstrov::raise(int index) {
  if (index == BuildingList::kFerm) load();
  switch (BuildingList::check(plresobj, index, _enterPosPlayerToPort)) {
    case BuildingList::Verdict::PortSiteOccupied: show(_WarningPosPlayerToPort, true); return;
    case BuildingList::Verdict::NotAvailable: show(_WarningNotRes, true); return;
    case BuildingList::Verdict::Raise: break;
  }
  BuildingList::raise(plresobj, index);
  // A save the store refuses is kept and written as soon as it can be: the purchase stands,
  // and what is shown is what will be stored.
  Profile::SaveProfile();
  applySpawnRate(index);
  // The lamp follows the day from the moment the lighthouse stands, not only from the next start.
  if (index == BuildingList::kMayak) {
    if (GameManager* controller = level()) controller->_jobLightMayak = true;
  }
  const ResourceAmounts& cost = BuildingList::at(index).cost;
  for (Resource resource : Resources::kAll) {
    if (cost[static_cast<std::size_t>(Resources::index(resource))] > 0) refreshStock(resource);
  }
  showBuilding(index, true);
  refreshForecast();
  if (index == BuildingList::kMayak) show(victoryNotice, true);
}

void InterfaceOstrov::refreshForecast() {
  write(nextBuildingForecast,
        ForecastText::describe(BuildForecast::of(plresobj), Languages::current(), GameTexts::current()));
}

void InterfaceOstrov::refreshStock(Resource resource) {
  GameManager* controller = level();
  if (controller) write(controller->*stockLabel(resource), std::to_string(Resources::stockIn(plresobj, resource)));
}

void InterfaceOstrov::refreshAllStocks() {
  for (Resource resource : Resources::kAll) refreshStock(resource);
}

// --- the market ----------------------------------------------------------------------------

void InterfaceOstrov::pickGive(Resource resource) {
  setClickable(butSalesRes, false);
  market_.pickGive(resource);
  setImage(butActionRes, entryOf(butImgResMarket, Resources::index(resource)));
  // The stock as the level screen last showed it.
  GameManager* controller = level();
  Label* shown = controller ? (controller->*stockLabel(resource)).get() : nullptr;
  write(textActionSales, shown ? shown->text : std::to_string(Resources::stockIn(plresobj, resource)));
}

void InterfaceOstrov::pickReceive(Resource resource) {
  setClickable(butSalesRes, false);
  market_.pickReceive(resource);
  setImage(butItogRes, entryOf(butImgResMarket, Resources::index(resource)));
  load();
  std::optional<int> offer = market_.wholeStockOffer(plresobj);
  if (!offer) {
    show(_warningEnterRes, true);
    return;
  }
  write(textItogResSales, std::to_string(*offer));
}

void InterfaceOstrov::SelectPriceSalesRes(float value) {
  show(zvukMonet, false);
  load();
  Market::Movement movement = market_.moveSlider(plresobj, value);
  if (movement.sellable) {
    Resource given = Resources::kAll[static_cast<std::size_t>(market_.give())];
    if (Slider* slider = sliderSalesRes.get()) slider->maxValue = static_cast<float>(Resources::stockIn(plresobj, given));
    setClickable(butSalesRes, true);
  }
  write(textActionSales, formatNumber(value));
  if (movement.shownResult) write(textItogResSales, std::to_string(*movement.shownResult));
  marketCurSalesRes = market_.lastResult();
}

void InterfaceOstrov::FinishActionMarket() {
  if (market_.give() == market_.receive()) {
    show(menuFinishActionMarket, true);
    return;
  }
  // Checked against the stored stocks, not the record as some earlier operation left it.
  Profile::LoadProfile();
  Market::Sale sale = market_.sell(plresobj);
  setClickable(butSalesRes, false);
  if (sale == Market::Sale::Refused) {
    show(_WarningNotRes, true);
    return;
  }
  // Shown afresh, so the coin sound plays even if the last sale's sound object is still up.
  show(zvukMonet, false);
  show(zvukMonet, true);
  Profile::SaveProfile();
  refreshAllStocks();
  refreshForecast();
}

// --- the tavern ----------------------------------------------------------------------------

void InterfaceOstrov::lookAtCrew(int index) {
  setClickable(butEmployTeam, true);
  tavern_.lookAt(index);
  setImage(_imgSkillsTeam, entryOf(ImgSkillsTeam, index));
  const Crew& crew = Tavern::crew(index);
  write(textSkillsTeamMove, formatNumber(crew.move));
  write(textSkillsTeamRotate, formatNumber(crew.rotate));
  write(textSkillsTeamReload, formatNumber(crew.reload));
  write(_costSkillsTeamFerm, std::to_string(crew.costFerm));
  write(_costSkillsTeamGold, std::to_string(crew.costGold));
}

void InterfaceOstrov::EmployTeam() {
  switch (tavern_.precheck()) {
    case Tavern::Hire::NoneLookedAt: return;
    case Tavern::Hire::ShownAsHired:
      setClickable(butEmployTeam, false);
      show(_WarningTeamExist, true);
      return;
    default: break;
  }
  load();
  if (tavern_.hire(plresobj) != Tavern::Hire::Hired) {
    show(_WarningNotRes, true);
    return;
  }
  Profile::SaveProfile();
  tavern_.markHired();
  refreshStock(Resource::Ferm);
  refreshStock(Resource::Gold);
  showHiredCrew();
  refreshForecast();
}

void InterfaceOstrov::showHiredCrew() {
  int index = tavern_.shownHired();
  if (!Tavern::valid(index)) return;
  setImage(_imgCurrentTeam, entryOf(ImgSkillsTeam, index));
  const Crew& crew = Tavern::crew(index);
  write(panTeamSkillMove, formatNumber(crew.move));
  write(panTeamSkillRotate, formatNumber(crew.rotate));
  write(panTeamSkillReload, formatNumber(crew.reload));
}

void InterfaceOstrov::OffOnPanelTeamSkills() {
  if (SceneObject* panel = _panelTeamSkills.get()) panel->setActive(!panel->activeSelf());
}

// --- the ship and the pause ----------------------------------------------------------------

void InterfaceOstrov::endLevel(ShipCare::Loss loss) {
  // Lost once: a second report (two hits in the frame of the loss) changes nothing on screen.
  if (++gameOvers_ > 1) return;
  seams_.shipCare().gameOver(*this, loss);
}

void InterfaceOstrov::CheckBoundary() { seams_.shipCare().checkBoundary(*this); }

void InterfaceOstrov::OnPanelPauseGame() { engine().setTimeScale(0.0f); }

void InterfaceOstrov::OffPanelPauseGame() {
  if (gameOvers_ == 0) engine().setTimeScale(1.0f);
}

void InterfaceOstrov::logAdvert(const AdvertNotice& args) { engine().log().info(RewardedAdvert::logLine(args)); }

// --- registration ----------------------------------------------------------------------------

void InterfaceOstrov::registerType(TypeRegistry& registry) {
  TypeBuilder<I> type = registry.add<I>("InterfaceOstrov");
  type.field("_gameManager", &I::_gameManager, {"the level controller; unset: found in the scene"})
      .field("_menuOstrov", &I::_menuOstrov, {"the island menu panel"})
      .field("_WarningNotRes", &I::_WarningNotRes, {"warning: not enough resources, or not available yet"})
      .field("_WarningPosPlayerToPort", &I::_WarningPosPlayerToPort, {"warning: a ship is on the port's site"});
  for (int index = 0; index < BuildingList::kCount; ++index) {
    type.field(BuildingList::at(index).name, kBuildingScenes[static_cast<std::size_t>(index)].object,
               {"the building on the island, shown while it stands"});
  }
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
  for (const PriceLabel& price : kPriceLabels) type.field(price.field, price.label, {"price label of the building list"});
  type.field("nextBuildingForecast", &I::nextBuildingForecast,
             {"label: what the next building lacks and when today's production covers it"})
      .field("victoryNotice", &I::victoryNotice, {"notice shown when the lighthouse wins the level"})
      .field("butImgResMarket", &I::butImgResMarket, {"market pictures: Ferm, Samwill, Quarry, Mine, Gold, nothing"})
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
      .field("_WarningTeamExist", &I::_WarningTeamExist, {"warning: that crew is already aboard"})
      .field("_movePlayerController", &I::_movePlayerController, {"the player ship's helm; unset: found in the scene"})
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
      .field("_WarningHealthPlayer", &I::_WarningHealthPlayer, {"warning: the ship needs no repair"})
      .field("ShipUnit1", &I::ShipUnit1, {"the escort ship, shown while one is in service"})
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
      .state("adUnitId", &I::adUnitId, {"the rewarded advert unit identifier, from the settings at start"})
      .operation("OpenMenuOstrov", &I::OpenMenuOstrov)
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

}  // namespace bs
