/*
 * Plays the island menu headless through its buttons, its key and its operations, then compares
 * the profile text in the store, the profile in memory and what the screen and scene show. A test
 * builds a record with a stock and a number of standing buildings, stores it and loads the level,
 * and only then opens the menu, because opening reads the store and stops time. A purchase must
 * reach the store at once, and a refusal must leave store, memory and screen as they were. Ships
 * are moved into place and frames run before the menu opens, while time still passes.
 */
#include <gtest/gtest.h>

#include "enemy/EnemySpawner.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "island/IslandFixture.h"
#include "level/GameManager.h"
#include "localization/GameTexts.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

class IslandMenuTest : public IslandFixture {
 protected:
  // The frame after the call lets the checks see the menu as it stands after an update. Time is
  // stopped by then, but frames still run.
  void openMenu() {
    island().OpenMenuOstrov();
    frames(1);
  }
  bool warned() { return shown("/Screen/IslandNotices/NotEnough"); }
  // The raise operation itself, as a script calls it: a standing building's button is hidden.
  void raise(int index) {
    // The operation's name is put together from the building's name, so the two must stay in step.
    // A failed ASSERT leaves only this helper, not the test that called it.
    const OperationInfo* operation =
        island().typeInfo()->operation(std::string("bilding") + BuildingList::at(index).name);
    ASSERT_NE(operation, nullptr);
    operation->call(island(), 0.0f);
  }
  void dismiss(const std::string& notice) { press("/Screen/IslandNotices/" + notice + "/Box/OK"); }
};

TEST_F(IslandMenuTest, OpeningLoadsTheProfileFillsThePricesAndStopsTime) {
  start(levelOne());
  // A change stored since the level started (another screen's save) is what the menu sees.
  PlResObj changed = stored();
  // The level started with 0 gold and memory is set back to 0 below, so the 9 expected after
  // opening can only have been read from the store.
  changed.plObjResGold = 9;
  store(changed);
  Profile::record().plObjResGold = 0;
  openMenu();
  EXPECT_EQ(Profile::record().plObjResGold, 9);
  EXPECT_TRUE(shown(kMenu));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  // Each path leads to a price or output row under the list, and the text is what its Amount label
  // must show. The tavern, the forge, the fort, the port, the lighthouse and the escort have no
  // output row here.
  const std::pair<const char*, const char*> prices[] = {
      {"Farm/CostFerm", "3"},        {"Farm/CostSamwill", "5"},       {"Farm/CostGold", "3"},
      {"Farm/Output", "5"},          {"Sawmill/CostFerm", "5"},       {"Sawmill/CostSamwill", "10"},
      {"Sawmill/CostGold", "10"},    {"Sawmill/Output", "5"},         {"Market/CostFerm", "10"},
      {"Market/CostSamwill", "20"},  {"Market/CostGold", "20"},       {"Market/Output", "5"},
      {"Quarry/CostSamwill", "15"},  {"Quarry/CostMine", "10"},       {"Quarry/CostGold", "10"},
      {"Quarry/Output", "5"},        {"Tavern/CostFerm", "15"},       {"Tavern/CostQuarry", "20"},
      {"Tavern/CostGold", "30"},     {"Mine/CostSamwill", "25"},      {"Mine/CostMine", "20"},
      {"Mine/CostGold", "40"},       {"Mine/Output", "5"},            {"Forge/CostQuarry", "30"},
      {"Forge/CostMine", "30"},      {"Forge/CostGold", "45"},        {"Fort/CostQuarry", "60"},
      {"Fort/CostMine", "45"},       {"Fort/CostGold", "50"},         {"Port/CostSamwill", "50"},
      {"Port/CostQuarry", "45"},     {"Port/CostGold", "60"},         {"Lighthouse/CostQuarry", "70"},
      {"Lighthouse/CostMine", "60"}, {"Lighthouse/CostGold", "90"},   {"Escort/CostFerm", "45"},
      {"Escort/CostSamwill", "80"},  {"Escort/CostMine", "40"},       {"Escort/CostGold", "60"},
  };
  for (auto [path, text] : prices) {
    EXPECT_EQ(component<Label>(std::string(kList) + "/" + path + "/Amount").text, text) << path;
  }
  EXPECT_TRUE(shown(std::string(kList) + "/Escort/Build")) << "offered while no escort is in service";
  // The island's captions come from the language table through the level controller.
  EXPECT_EQ(level().gmlOstBildFermTxt02.get(), &component<Label>(std::string(kList) + "/Farm/Name"));

  press(std::string(kMenu) + "/Panel/Close");
  EXPECT_FALSE(shown(kMenu));
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(IslandMenuTest, TheIslandKeyOpensTheMenuWhereItIsOfferedAndClosesIt) {
  start(levelOne());
  tap("IslandMenu");
  EXPECT_FALSE(shown(kMenu)) << "far from the island nothing is offered";
  // The key works only while the open button is active. The test switches it on by hand instead of
  // sailing the ship to the island.
  object("/Screen/IslandMenu/OpenButton").setActive(true);
  tap("IslandMenu");
  EXPECT_TRUE(shown(kMenu));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  tap("IslandMenu");
  EXPECT_FALSE(shown(kMenu));
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(IslandMenuTest, AllTenRaisedInOrderThroughTheBuildButtonsWinTheLevel) {
  // The ten buildings take 358 gold together, more than of any other resource, so 1000 of each
  // lasts to the end and no step can fail for want of stock.
  start(levelOne(1000));
  openMenu();
  // The spawn rate expected after each raise, in list order: it drops to 100 with the market
  // (index 2) and to 80 with the fort (index 7), and the raises between leave it alone.
  float rates[BuildingList::kCount] = {120, 120, 100, 100, 100, 100, 100, 80, 80, 80};
  for (int index = 0; index < BuildingList::kCount; ++index) {
    const Building& building = BuildingList::at(index);
    SCOPED_TRACE(building.name);
    // Both records come from the store, so a purchase kept only in memory would fail here.
    PlResObj before = stored();
    pressBuild(index);
    PlResObj after = stored();
    EXPECT_EQ(after.*building.flag, 1);
    // All the resources are compared, so one the building does not cost must stay unchanged.
    for (Resource resource : Resources::kAll) {
      EXPECT_EQ(Resources::stockIn(after, resource),
                Resources::stockIn(before, resource) - building.cost[Resources::index(resource)]);
    }
    EXPECT_TRUE(shown(std::string("/Island/") + building.name));
    EXPECT_FALSE(island().butBildungScroll[static_cast<std::size_t>(index)]->object().activeSelf());
    EXPECT_EQ(island().imgBildungScroll[static_cast<std::size_t>(index)]->tint, Color::white());
    EXPECT_EQ(component<EnemySpawner>("/EnemySpawner").spawnRate, rates[index]);
    EXPECT_FALSE(warned());
  }
  // The first raise sets statusLavelParam to 1; winning puts it back to 0 and records level 1 in
  // plObjGameLavel.
  PlResObj won = stored();
  EXPECT_EQ(won.plObjGameLavel, 1);
  EXPECT_EQ(won.statusLavelParam, 0);
  EXPECT_TRUE(shown("/Screen/IslandNotices/Victory"));
  EXPECT_TRUE(level()._jobLightMayak) << "the lamp follows the day at once";
  for (const char* button : {"MarketButton", "TavernButton", "PortButton"}) {
    EXPECT_TRUE(shown(std::string(kMenu) + "/Panel/" + button)) << button;
  }
  EXPECT_EQ(component<Label>(std::string(kMenu) + "/Panel/Forecast/Text").text, GameTexts::current().get("forecastAllBuilt"));
  dismiss("Victory");
  EXPECT_FALSE(shown("/Screen/IslandNotices/Victory"));
  // The press only asks for the other scene; a frame has to pass before its number is read.
  frames(1);
  EXPECT_EQ(scene().number(), 1) << "the victory notice's button leaves the level";

  // The next start of the same level shows all ten.
  load("2");
  for (int index = 0; index < BuildingList::kCount; ++index) {
    EXPECT_TRUE(shown(std::string("/Island/") + BuildingList::at(index).name)) << BuildingList::at(index).name;
  }
}

TEST_F(IslandMenuTest, RefusalsShowTheWarningAndChangeNothing) {
  struct Case {
    const char* what;
    int standing;
    int stock;
    int index;
  };
  // The standing value is a count from the start of the list, the last value the index to raise.
  // In the last case 8 stand, indexes 0 to 7, so the port (8) is missing when the lighthouse (9)
  // is asked for.
  const Case cases[] = {
      {"the sawmill before the farm", 0, 1000, 1},
      {"the farm twice", 1, 1000, 0},
      {"the quarry before the market", 2, 1000, 3},
      {"the farm with one gold short", 0, 2, 0},
      {"the lighthouse with the port missing", 8, 1000, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(levelOne(c.stock, c.standing));
    openMenu();
    // Taken after the menu has opened, since opening reloads the profile. Store, memory and the
    // gold label are kept apart so that a change in just one of them shows.
    std::string text = storedText();
    PlResObj record = Profile::record();
    std::string gold = level().txtGoldPlayer->text;
    // Goes through the operation because a farm that stands has no button left to press.
    raise(c.index);
    EXPECT_TRUE(warned());
    EXPECT_EQ(storedText(), text);
    EXPECT_EQ(Profile::record(), record);
    EXPECT_EQ(level().txtGoldPlayer->text, gold);
    // The building must show only if it stood before: true for the farm raised twice (0 < 1),
    // false for the other cases.
    EXPECT_EQ(shown(std::string("/Island/") + BuildingList::at(c.index).name), c.index < c.standing);
    EXPECT_FALSE(shown("/Screen/IslandNotices/PortSite"));
    dismiss("NotEnough");
    EXPECT_FALSE(warned());
  }
}

// What the stock does not cover, or whose prerequisite is missing, looks unavailable at a
// glance, and its press still explains the refusal; the rest looks ready.
TEST_F(IslandMenuTest, WhatCannotBeBoughtLooksUnavailableYetStillAnswersAPress) {
  // The dimmed look is read apart from whether the button takes a press, since a dimmed button
  // must still answer with the warning.
  auto dimmed = [&](const std::string& path) { return component<Button>(path).dimmed; };
  // Names of the list rows, in list order.
  const char* rows[] = {"Farm", "Sawmill", "Market", "Quarry", "Tavern", "Mine", "Forge", "Fort", "Port", "Lighthouse"};
  // The row names are looked up by building index, so their order must follow BuildingList.
  auto row = [&](int index) { return std::string(kList) + "/" + rows[index] + "/Build"; };
  start(levelOne(0, 0));
  openMenu();
  EXPECT_TRUE(dimmed(row(BuildingList::kFerm))) << "no stock for the farm";
  EXPECT_TRUE(dimmed(row(BuildingList::kSamwill))) << "the farm must stand first";
  EXPECT_TRUE(dimmed(std::string(kList) + "/Escort/Build")) << "no port, no escort";
  ASSERT_TRUE(component<Button>(row(BuildingList::kFerm)).press()) << "a dimmed button still answers";
  EXPECT_TRUE(warned());
  dismiss("NotEnough");

  // Stocked: the farm is ready, the sawmill still waits for it.
  start(levelOne(100, 0));
  openMenu();
  EXPECT_FALSE(dimmed(row(BuildingList::kFerm)));
  EXPECT_TRUE(dimmed(row(BuildingList::kSamwill)));
  pressBuild(BuildingList::kFerm);
  // The other rows are looked at a frame after the purchase, once their buttons have had an update
  // to follow it.
  frames(1);
  EXPECT_FALSE(dimmed(row(BuildingList::kSamwill))) << "its prerequisite stands now";

  // The port standing and the price in stock: the escort can be commissioned.
  start(levelOne(1000, BuildingList::kPort + 1));
  // The count of standing buildings is kPort + 1 so that the port itself, at index kPort, is among
  // them.
  openMenu();
  EXPECT_FALSE(dimmed(std::string(kList) + "/Escort/Build"));
  EXPECT_FALSE(dimmed(row(BuildingList::kMayak)));
  // The port still stands, so only the price can dim the button: 10 is below each of the escort's
  // 45, 80, 40 and 60.
  start(levelOne(10, BuildingList::kPort + 1));
  openMenu();
  EXPECT_TRUE(dimmed(std::string(kList) + "/Escort/Build")) << "the price is not in stock";
}

TEST_F(IslandMenuTest, AFarmRaisedWithStocksExactlyItsCostLeavesThemAtZero) {
  PlResObj record = levelOne();
  // Exactly the farm's price of 3, 5 and 3. A check that asked for more than the cost, instead of
  // at least the cost, would refuse this purchase.
  record.plObjResFerm = 3;
  record.plObjResSamwill = 5;
  record.plObjResGold = 3;
  start(record);
  openMenu();
  pressBuild(BuildingList::kFerm);
  PlResObj after = stored();
  EXPECT_EQ(after.plObjBildungFerm, 1);
  EXPECT_EQ(after.statusLavelParam, 1);
  EXPECT_EQ(after.plObjResFerm + after.plObjResSamwill + after.plObjResGold, 0);
  EXPECT_EQ(level().txtFermPlayer->text, "0");
  EXPECT_TRUE(shown("/Screen/IslandMenu/DailyOutput/Ferm"));
}

TEST_F(IslandMenuTest, BuildingsPaidForStandWhenTheLevelIsEnteredAgainHoweverItWasLeft) {
  start(levelOne(1000));
  openMenu();
  for (int index = 0; index < 4; ++index) pressBuild(index);
  // No exit through the exit panel: the level is simply loaded again (the game was closed).
  load("2");
  for (int index = 0; index < BuildingList::kCount; ++index) {
    EXPECT_EQ(shown(std::string("/Island/") + BuildingList::at(index).name), index < 4) << BuildingList::at(index).name;
  }
  // Having won the level, a bare start of the next leaves nothing of these behind.
  PlResObj next = stored();
  // Level 1 is won and level 2 is current, with a status of 0: no building has been raised in this
  // level yet, so the snapshots of the four above must not carry over.
  next.plObjGameLavel = 1;
  next.plObjGameLavelCur = 2;
  next.statusLavelParam = 0;
  start(next);
  // Read back from the store, so the snapshots must have been cleared there and not just in
  // memory.
  PlResObj after = stored();
  for (int index = 0; index < BuildingList::kCount; ++index) {
    EXPECT_EQ(after.*BuildingList::at(index).snapshot, 0) << BuildingList::at(index).name;
  }
}

TEST_F(IslandMenuTest, ThePortIsRefusedWithItsOwnWarningWhileAShipIsOnItsSite) {
  // The site lies south of the island, in front of the port (2, 0, -60).
  struct Case {
    const char* what;
    const char* ship;
    const char* tag;
    int stock;
  };
  // The escort is the player's ship under another tag, since the zone goes by tags. The last case
  // has no stock either: the occupied site must be reported before the shortage, so the ordinary
  // warning stays hidden.
  const Case cases[] = {
      {"the player's ship", "/Player", "Player", 1000},
      {"the escort", "/Player", "Unit", 1000},
      {"an enemy ship", "/Enemy1", "Enemy", 1000},
      {"the player's ship, with resources short too", "/Player", "Player", 0},
  };
  useBattleSea();  // one of the ships on the site is an enemy: the battle sea's first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Eight buildings stand, all those before the port, so no missing prerequisite can be the
    // cause of the refusal.
    start(levelOne(c.stock, 8));
    object(c.ship).setTag(c.tag);
    place(c.ship, {2, 0, -62});
    // The zone has to notice the ship before the menu opens and stops time.
    frames(2);
    EXPECT_TRUE(island()._enterPosPlayerToPort);
    openMenu();
    std::string text = storedText();
    pressBuild(BuildingList::kPort);
    EXPECT_TRUE(shown("/Screen/IslandNotices/PortSite"));
    EXPECT_FALSE(warned());
    EXPECT_EQ(storedText(), text);
    EXPECT_FALSE(shown("/Island/Port"));
  }
}

TEST_F(IslandMenuTest, ThePortSiteIsOneSwitchTheFirstShipToLeaveClearsIt) {
  useBattleSea();  // the second ship on the site is the battle sea's first enemy
  start(levelOne(1000, 8));
  // Both ships lie inside the zone, 15 apart, so that one can leave while the other stays.
  place("/Player", {-5, 0, -62});
  place("/Enemy1", {10, 0, -62});
  frames(2);
  ASSERT_TRUE(island()._enterPosPlayerToPort);
  place("/Enemy1", {200, 0, -200});
  frames(2);
  EXPECT_FALSE(island()._enterPosPlayerToPort) << "the enemy left; the player's ship is still there";
  openMenu();
  // With the switch cleared the port is raised, although the player's ship still lies on the site.
  pressBuild(BuildingList::kPort);
  EXPECT_EQ(stored().plObjBildungPort, 1);
  // Objects of other tags change nothing.
  island()._enterPosPlayerToPort = false;
  // Opening the menu stopped time, and the zone needs it running to notice ships coming and going.
  engine.setTimeScale(1.0f);
  object("/Player").setTag("");
  // The ship first goes well away, so that its return is a fresh entry. Its tag is emptied before
  // that, so neither the leaving nor the entering may touch the switch.
  place("/Player", {-110, 0, -95});
  frames(2);
  place("/Player", {2, 0, -62});
  frames(2);
  EXPECT_FALSE(island()._enterPosPlayerToPort);
}

TEST_F(IslandMenuTest, AfterAGameOverTheMenuNeitherOpensNorStartsTimeAgain) {
  start(levelOne());
  // With the open button active, the key would normally open the menu, so only the game over can
  // be what holds it shut.
  object("/Screen/IslandMenu/OpenButton").setActive(true);
  island().GameOver();
  EXPECT_TRUE(shown("/Screen/GameOverPanel"));
  // The game-over panel takes every press; the menu's own guard holds behind it too.
  EXPECT_FALSE(component<Button>("/Screen/IslandMenu/OpenButton").press());
  tap("IslandMenu");
  island().OpenMenuOstrov();
  EXPECT_FALSE(shown(kMenu));
  // Closing the pause panel must not set time going again once the game is over.
  island().OffPanelPauseGame();
  EXPECT_EQ(engine.timeScale(), 0.0f);
}

}  // namespace
}  // namespace bs::test
