#include "island/IslandFixture.h"

#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "level/GameManager.h"
#include "platform/ui/Button.h"
#include "profile/Profile.h"

namespace bs::test {

// The island's rules need the island, the ship, the screen and the zones, not the battle sea's
// enemies, wrecks and batteries: the tiny level is scene 2 unless a test asks for level 1.
// The menus (scenes 0 and 1) are there for the exits and the menu's saves.
IslandFixture::IslandFixture() {
  assets.copyFromRepository("scenes");
  writeTinyLevel("2");
}

void IslandFixture::useBattleSea() { writeSceneFromFile("2", "support/battle-sea.json"); }

PlResObj IslandFixture::levelOne(int stock, int standing) {
  PlResObj record;
  record.plControlSpeed = 10.0f;
  record.plControlRotate = 4.5f;
  record.plControlReload = 20.0f;
  record.plObjGameLavelCur = 1;
  // The snapshots count only on a level already begun. Left at 0, the start would treat the island
  // as bare and clear them.
  record.statusLavelParam = standing > 0 ? 1 : 0;
  for (Resource resource : Resources::kAll) Resources::stockIn(record, resource) = stock;
  for (int index = 0; index < standing; ++index) record.*BuildingList::at(index).snapshot = 1;
  return record;
}

void IslandFixture::start(const PlResObj& record) {
  store(record);
  load("2");
}

void IslandFixture::openPanel(const PlResObj& record, const std::string& panel) {
  start(record);
  island().OpenMenuOstrov();
  press(std::string(kMenu) + "/Panel/" + panel + "Button");
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(shown(std::string(kMenu) + "/" + panel));
}

InterfaceOstrov& IslandFixture::island() { return component<InterfaceOstrov>("/IslandInterface"); }

GameManager& IslandFixture::level() { return component<GameManager>("/Level"); }

void IslandFixture::press(const std::string& path) { ASSERT_TRUE(component<Button>(path).press()) << path; }

void IslandFixture::pressBuild(int index) {
  // at() throws on an index outside the list instead of reading past it.
  Button* button = island().butBildungScroll.at(static_cast<std::size_t>(index)).get();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->press()) << BuildingList::at(index).name;
}

// A store without a profile reads as empty text.
std::string IslandFixture::storedText() { return preferences->getText(std::string(Profile::kKey)).value_or(""); }

void IslandFixture::place(const std::string& path, Vector3 at) { object(path).transform().setPosition(at); }

}  // namespace bs::test
