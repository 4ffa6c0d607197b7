/*
 * Writes the profile's stocks, day and building forecast into labels, and switches the menu, the
 * warning, the music and the bell. Stock and day calls reach the level controller through level,
 * which keeps it once found; without one the refreshes do nothing. The profile is only read here,
 * so callers change it first and then ask for a refresh.
 */
#include "island/IslandScreen.h"

#include <array>

#include "effects/BackgroundMusic.h"
#include "island/BuildForecast.h"
#include "island/ForecastText.h"
#include "level/GameManager.h"
#include "localization/GameTexts.h"
#include "localization/Languages.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Label.h"
#include "platform/ui/WriteLabel.h"
#include "profile/Profile.h"

namespace bs {

namespace {

// The level screen's label of each resource, in the order of Resources::kAll.
const std::array<Handle<Label> GameManager::*, Resources::kCount> kStockLabels = {
    &GameManager::txtFermPlayer, &GameManager::txtSamwillPlayer, &GameManager::txtQuarryPlayer,
    &GameManager::txtMinePlayer, &GameManager::txtGoldPlayer};

Handle<Label> GameManager::*stockLabelOf(Resource resource) {
  return kStockLabels[static_cast<std::size_t>(Resources::index(resource))];
}

}  // namespace

GameManager* IslandScreen::level(const Scene& scene) {
  // While the handle is unset each call searches again, so a controller that appears later is
  // still found.
  if (!_gameManager) _gameManager = scene.findComponent<GameManager>(true);
  return _gameManager.get();
}

Label* IslandScreen::stockLabel(const Scene& scene, Resource resource) {
  GameManager* controller = level(scene);
  return controller ? (controller->*stockLabelOf(resource)).get() : nullptr;
}

void IslandScreen::refreshStock(const Scene& scene, Resource resource) {
  GameManager* controller = level(scene);
  if (controller) {
    write(controller->*stockLabelOf(resource), std::to_string(Resources::stockIn(Profile::record(), resource)));
  }
}

void IslandScreen::refreshAllStocks(const Scene& scene) {
  for (Resource resource : Resources::kAll) refreshStock(scene, resource);
}

void IslandScreen::showStoredDay(const Scene& scene) {
  GameManager* controller = level(scene);
  if (!controller) return;
  write(controller->txtSumDay, std::to_string(Profile::record().plSumDay));
  // The controller keeps a day count of its own beside the label; both are set from the record so
  // they agree.
  controller->sumDay = Profile::record().plSumDay;
}

void IslandScreen::refreshForecast() {
  write(nextBuildingForecast,
        ForecastText::describe(BuildForecast::of(Profile::record()), Languages::current(), GameTexts::current()));
}

void IslandScreen::warnNotEnough() { show(_WarningNotRes, true); }

bool IslandScreen::menuUp() const {
  const SceneObject* menu = _menuOstrov.get();
  // An unset menu counts as down, and so does one whose parent object is inactive.
  return menu && menu->activeInHierarchy();
}

void IslandScreen::openMenu() {
  show(_menuOstrov, true);
  if (BackgroundMusic* music = _musicPlayBG.get()) music->TaskStopCoroutine();
}

// Closing does not start the music again; that takes a separate playMusic.
void IslandScreen::closeMenu() { show(_menuOstrov, false); }

void IslandScreen::playMusic() { show(_bgMusic, true); }

// playMusic brings back only the music; the bell stays hidden.
void IslandScreen::silence() {
  show(_bgMusic, false);
  show(_kolokolMusic, false);
}

}  // namespace bs
