/*
 * Checks what the level shows and stores right after it starts from a given profile, before anyone
 * presses anything. The level progress rules choose the standing buildings, and from those follow
 * the menu buttons, daily indicators, spawn interval and lamp. The hired crew's skills are
 * restored on the same start. Most tests read both the screen and the stored record, because the
 * start writes its results back.
 */
#include <gtest/gtest.h>

#include "enemy/EnemySpawner.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "island/IslandFixture.h"
#include "level/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "player/MovePlayerController.h"

namespace bs::test {
namespace {

// In building list order, since one index picks the object here, the picture and button in the
// menu, and the flag in the record.
const char* kObjects[] = {"/Island/Ferm", "/Island/Samwill", "/Island/Market", "/Island/Quarry", "/Island/Taverna",
                          "/Island/Mine", "/Island/Forge", "/Island/Fort", "/Island/Port", "/Island/Mayak"};

class IslandStartTest : public IslandFixture {
 protected:
  // How many buildings the island shows standing, checking that object, list picture and
  // build button agree for each.
  int standingShown() {
    int count = 0;
    for (int index = 0; index < BuildingList::kCount; ++index) {
      bool up = shown(kObjects[index]);
      const Picture& picture = *island().imgBildungScroll[static_cast<std::size_t>(index)];
      const Button& build = *island().butBildungScroll[static_cast<std::size_t>(index)];
      // Holds both ways: a standing building has a white picture, and a missing one must have
      // another tint.
      EXPECT_EQ(picture.tint == Color::white(), up) << kObjects[index];
      // A build button is on exactly when its building is missing, so each building is either
      // shown or for sale.
      EXPECT_EQ(build.object().activeSelf(), !up) << kObjects[index];
      count += up ? 1 : 0;
    }
    return count;
  }
  // Shown within the island menu, whether or not the menu is open.
  bool offered(const std::string& path) { return object(path).activeSelf(); }
  float spawnRate() { return component<EnemySpawner>("/EnemySpawner").spawnRate; }
};

TEST_F(IslandStartTest, AFreshProfileOnLevelOneIsABareIslandWhereOnlyTheFarmCanGoUp) {
  start(levelOne());
  EXPECT_EQ(standingShown(), 0);
  for (const char* button : {"MarketButton", "TavernButton", "PortButton"}) {
    EXPECT_FALSE(offered(std::string(kMenu) + "/Panel/" + button)) << button;
  }
  // Selling and hiring start out unclickable on a fresh profile.
  EXPECT_FALSE(island().butSalesRes->clickable);
  EXPECT_FALSE(island().butEmployTeam->clickable);
  EXPECT_FALSE(shown("/Screen/GameOverPanel"));
  EXPECT_EQ(spawnRate(), 120.0f);
  EXPECT_EQ(stored().plObjGameLavelCur, 1);
}

TEST_F(IslandStartTest, TheThreeLevelProgressRules) {
  struct Case {
    const char* what;
    int won, current, begun;
    int snapshots;  // buildings kept in the snapshot flags, in list order
    int standing;   // buildings shown afterwards
    int staleLeft;  // snapshot flags still set afterwards
  };
  // The last number shows which rules touch the snapshots. Replaying level 2 with five levels won
  // shows all ten buildings and leaves the 3 old snapshots alone, while the bare start clears all
  // 6.
  const Case cases[] = {
      {"back on a level begun but not won: the snapshot", 0, 1, 1, 4, 4, 4},
      {"a level not begun: bare, stale snapshots cleared", 0, 1, 0, 6, 0, 0},
      {"replaying a won level: all ten", 1, 1, 0, 0, 10, 0},
      {"replaying an earlier level: all ten", 5, 2, 0, 3, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // levelOne gives only the stocks and controls here; the progress fields and snapshots are
    // replaced below to build the case.
    PlResObj record = levelOne(40);
    record.plObjGameLavel = c.won;
    record.plObjGameLavelCur = c.current;
    record.statusLavelParam = c.begun;
    for (int index = 0; index < c.snapshots; ++index) record.*BuildingList::at(index).snapshot = 1;
    start(record);
    EXPECT_EQ(standingShown(), c.standing);
    PlResObj after = stored();
    int stale = 0;
    for (int index = 0; index < BuildingList::kCount; ++index) {
      // Read back from the store, so the start has to save the flags it worked out, not just show
      // them.
      EXPECT_EQ(after.*BuildingList::at(index).flag, index < c.standing ? 1 : 0) << kObjects[index];
      stale += after.*BuildingList::at(index).snapshot;
    }
    EXPECT_EQ(stale, c.staleLeft);
    EXPECT_EQ(after.plObjResGold, 40) << "stocks carry over";
  }
}

TEST_F(IslandStartTest, AWonLevelShowsEveryBuildingItsMenuButtonsAndDailyIndicators) {
  PlResObj record = levelOne(0);
  // One level won with level 1 current is a replay. The empty stocks show that the ten buildings
  // are not paid for.
  record.plObjGameLavel = 1;
  start(record);
  EXPECT_EQ(standingShown(), 10);
  for (const char* button : {"MarketButton", "TavernButton", "PortButton"}) {
    EXPECT_TRUE(offered(std::string(kMenu) + "/Panel/" + button)) << button;
  }
  for (const char* daily : {"Ferm", "Samwill", "Quarry", "Mine", "Gold"}) {
    EXPECT_TRUE(shown(std::string("/Screen/IslandMenu/DailyOutput/") + daily)) << daily;
  }
  EXPECT_TRUE(level()._jobLightMayak) << "the lamp follows the day where the lighthouse stands";
  EXPECT_EQ(spawnRate(), 80.0f);
}

TEST_F(IslandStartTest, TheSpawnIntervalFollowsTheMarketAndTheFort) {
  // Counts of standing buildings on either side of each change: the market is the third and brings
  // 100, the fort is the eighth and brings 80. Seven ends with the forge and changes nothing.
  const std::pair<int, float> cases[] = {{2, 120.0f}, {3, 100.0f}, {7, 100.0f}, {8, 80.0f}};
  for (auto [standing, interval] : cases) {
    start(levelOne(0, standing));
    EXPECT_EQ(spawnRate(), interval) << standing << " buildings";
  }
}

TEST_F(IslandStartTest, TheStoredDayStocksAndHiredCrewAreOnScreen) {
  PlResObj record = levelOne(0);
  record.plSumDay = 17;
  record.plObjResGold = 123;
  record.plObjCurrentTeam = 3;
  record.plControlSpeed = 1.0f;  // stale values: the crew's own are put back
  start(record);
  EXPECT_EQ(level().sumDay, 17);
  EXPECT_EQ(level().txtSumDay->text, "17");
  EXPECT_EQ(level().txtGoldPlayer->text, "123");
  // No lighthouse stands on this island, so the lamp does not follow the day.
  EXPECT_FALSE(level()._jobLightMayak);
  PlResObj after = stored();
  // Crew 3 has speed 11, turning 5.3 and reload 17. The stale speed of 1 and the turning and
  // reload values from levelOne are all overwritten in the store.
  EXPECT_EQ(after.plControlSpeed, 11.0f);
  EXPECT_EQ(after.plControlRotate, 5.3f);
  EXPECT_EQ(after.plControlReload, 17.0f);
  EXPECT_EQ(island()._imgCurrentTeam->image, "crew_3");
  // Whole numbers are shown without a decimal part, so 11.0 reads "11" while 5.3 keeps its digit.
  EXPECT_EQ(island().panTeamSkillMove->text, "11");
  EXPECT_EQ(island().panTeamSkillRotate->text, "5.3");
  EXPECT_EQ(island().panTeamSkillReload->text, "17");
}

TEST_F(IslandStartTest, ACrewOutsideTheTableRestoresNothing) {
  PlResObj record = levelOne(0);
  // No crew has this number, so there are no skills to put back and the picture falls back to a
  // placeholder.
  record.plObjCurrentTeam = 9;
  record.plControlSpeed = 14.0f;
  start(record);
  EXPECT_EQ(stored().plControlSpeed, 14.0f);
  EXPECT_EQ(island()._imgCurrentTeam->image, "icon_unknown");
  // The ship moves at a tenth of the stored speed, 14.0 giving 1.4, so the profile's own value
  // reaches the ship unchanged by any crew.
  EXPECT_EQ(component<MovePlayerController>("/Player").speedShip, 1.4f);
}

}  // namespace
}  // namespace bs::test
