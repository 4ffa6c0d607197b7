/*
 * Pins the rules for raising buildings and for what stands when a level starts, on plain PlResObj
 * records with no scene. BuildingList::check decides, and raise then takes the cost and sets the
 * flags. Every building has two flags: one for standing now and a snapshot that outlives leaving
 * the level. LevelProgress::apply and keepSnapshot move values between the two, guided by the
 * levels won, the current level and whether it was begun.
 */
#include <gtest/gtest.h>

#include <array>

#include "island/BuildingList.h"
#include "island/LevelProgress.h"

namespace bs {
namespace {

// Every building standing before `index`, and stocks of `stock` each.
PlResObj readyFor(int index, int stock) {
  PlResObj record;
  // Level 1 is current and none is won, so the record counts as a level in play. The begun flag
  // stays at its default of 0.
  record.plObjGameLavelCur = 1;
  for (int before = 0; before < index; ++before) record.*BuildingList::at(before).flag = 1;
  // stockIn gives a reference into the record, so assigning to it changes the stock itself.
  for (Resource resource : Resources::kAll) Resources::stockIn(record, resource) = stock;
  return record;
}

// Levels won, the level being played and whether it was begun.
PlResObj playing(int won, int current, int begun) {
  PlResObj record;
  record.plObjGameLavel = won;
  record.plObjGameLavelCur = current;
  record.statusLavelParam = begun;
  return record;
}

TEST(BuildingList, TheTenBuildingsInListOrderWithTheirCostsAndProducts) {
  struct Expected {
    const char* name;
    ResourceAmounts cost;  // Ferm, Samwill, Quarry, Mine, Gold
    int product;           // resource index, -1 none
  };
  const std::array<Expected, 10> expected = {{
      {"Ferm", {3, 5, 0, 0, 3}, 0},
      {"Samwill", {5, 10, 0, 0, 10}, 1},
      {"Market", {10, 20, 0, 0, 20}, 4},
      {"Quarry", {0, 15, 0, 10, 10}, 2},
      {"Taverna", {15, 0, 20, 0, 30}, -1},
      {"Mine", {0, 25, 0, 20, 40}, 3},
      {"Forge", {0, 0, 30, 30, 45}, -1},
      {"Fort", {0, 0, 60, 45, 50}, -1},
      {"Port", {0, 50, 45, 0, 60}, -1},
      {"Mayak", {0, 0, 70, 60, 90}, -1},
  }};
  for (int index = 0; index < BuildingList::kCount; ++index) {
    const Building& building = BuildingList::at(index);
    // std::array takes an unsigned index, while the list counts in int.
    const Expected& wanted = expected[static_cast<std::size_t>(index)];
    SCOPED_TRACE(wanted.name);
    EXPECT_STREQ(building.name, wanted.name);
    EXPECT_EQ(building.cost, wanted.cost);
    // A building without a product is mapped to -1, so that both sides compare as plain ints.
    EXPECT_EQ(building.product ? Resources::index(*building.product) : -1, wanted.product);
  }
  EXPECT_EQ(BuildingList::kEscortShipCost, (ResourceAmounts{45, 80, 0, 40, 60}));
}

TEST(BuildingList, StocksEqualToTheCostsAreAcceptedAndEndAtZero) {
  for (int index = 0; index < BuildingList::kCount; ++index) {
    SCOPED_TRACE(BuildingList::at(index).name);
    PlResObj record = readyFor(index, 0);
    const ResourceAmounts& cost = BuildingList::at(index).cost;
    for (Resource resource : Resources::kAll) Resources::stockIn(record, resource) = cost[Resources::index(resource)];
    // Stops here on a refusal, since charging a building that was not accepted would make the zero
    // stocks below meaningless.
    ASSERT_EQ(BuildingList::check(record, index, false), BuildingList::Verdict::Raise);
    BuildingList::raise(record, index);
    for (Resource resource : Resources::kAll) EXPECT_EQ(Resources::stockIn(record, resource), 0);
    EXPECT_EQ(record.*BuildingList::at(index).flag, 1);
  }
}

TEST(BuildingList, RefusedWhenStandingWhenABuildingBeforeIsMissingOrAStockIsShort) {
  struct Case {
    const char* what;
    int index;
    PlResObj record;
  };
  // Nothing stands in this record, so the sawmill lacks the farm although every stock is ample.
  PlResObj sawmillFirst = readyFor(0, 1000);
  PlResObj twice = readyFor(3, 1000);
  twice.plObjBildungQuarry = 1;
  PlResObj gap = readyFor(6, 1000);
  gap.plObjBildungQuarry = 0;  // the forge needs every one before it, not only the mine
  PlResObj oddFlag = readyFor(2, 1000);
  oddFlag.plObjBildungSamwill = 2;  // a flag other than 1 is not a standing building
  // The lighthouse costs 90 gold, so 89 is the closest amount that must still be refused.
  PlResObj shortByOne = readyFor(9, 1000);
  shortByOne.plObjResGold = 89;
  const Case cases[] = {
      {"sawmill before the farm", 1, sawmillFirst},
      {"the quarry twice", 3, twice},
      {"the forge with the quarry missing", 6, gap},
      {"the market after a sawmill flag of 2", 2, oddFlag},
      {"the lighthouse one gold short", 9, shortByOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Standing already, a gap before it and a short stock share one verdict; the caller cannot
    // tell them apart from it.
    EXPECT_EQ(BuildingList::check(c.record, c.index, false), BuildingList::Verdict::NotAvailable);
  }
}

TEST(BuildingList, APortSiteWithAShipHasItsOwnVerdictWhateverElseFails) {
  EXPECT_EQ(BuildingList::check(readyFor(8, 1000), 8, true), BuildingList::Verdict::PortSiteOccupied);
  // The occupied site is judged before stocks and order. Here nothing is in stock, and in the next
  // case buildings 2 to 7 are missing as well, yet the answer stays the same.
  EXPECT_EQ(BuildingList::check(readyFor(8, 0), 8, true), BuildingList::Verdict::PortSiteOccupied);
  EXPECT_EQ(BuildingList::check(readyFor(2, 0), 8, true), BuildingList::Verdict::PortSiteOccupied);
  EXPECT_EQ(BuildingList::check(readyFor(8, 1000), 8, false), BuildingList::Verdict::Raise);
  // Only the port cares about its site.
  EXPECT_EQ(BuildingList::check(readyFor(7, 1000), 7, true), BuildingList::Verdict::Raise);
}

TEST(BuildingList, TheFarmBeginsTheLevelAndTheLighthouseWinsIt) {
  PlResObj record = readyFor(0, 1000);
  // Raising the farm is what marks the level as begun; the count of levels won stays at 0 until
  // the lighthouse.
  BuildingList::raise(record, BuildingList::kFerm);
  EXPECT_EQ(record.statusLavelParam, 1);
  EXPECT_EQ(record.plObjGameLavel, 0);
  PlResObj last = readyFor(9, 1000);
  // Set by hand because readyFor leaves it at 0, and the win has to be seen clearing it.
  last.statusLavelParam = 1;
  BuildingList::raise(last, BuildingList::kMayak);
  EXPECT_EQ(last.plObjGameLavel, 1);
  EXPECT_EQ(last.statusLavelParam, 0);
}

TEST(BuildingList, EachRaiseOnALevelBegunButNotWonKeepsItsSnapshot) {
  // The farm's raise begins the level, so its own snapshot is kept; the lighthouse's wins
  // it, so its snapshot is not written.
  PlResObj record = readyFor(0, 10000);
  // One record goes through all ten raises in order. The dearest total is gold, 358 over the whole
  // list, so the 10000 in stock never runs short.
  for (int index = 0; index < BuildingList::kCount; ++index) {
    BuildingList::raise(record, index);
    bool kept = index < BuildingList::kMayak;
    EXPECT_EQ(record.*BuildingList::at(index).snapshot, kept ? 1 : 0) << BuildingList::at(index).name;
  }
  // Replaying a won level touches no snapshot.
  PlResObj won = readyFor(0, 10000);
  // One level won and level 1 being played makes this a replay.
  won.plObjGameLavel = 1;
  BuildingList::raise(won, BuildingList::kFerm);
  EXPECT_EQ(won.plObjBildungFermLavel, 0);
}

TEST(BuildingList, TheNextBuildingAndWhatTheStandingOnesProduce) {
  PlResObj record;
  EXPECT_EQ(BuildingList::nextToRaise(record), 0);
  EXPECT_EQ(BuildingList::dailyProduction(record), (ResourceAmounts{0, 0, 0, 0, 0}));
  record = readyFor(6, 0);
  EXPECT_EQ(BuildingList::nextToRaise(record), 6);
  // Farm, sawmill, market, quarry and mine each bring 5 of a different resource. The tavern, also
  // standing, adds nothing.
  EXPECT_EQ(BuildingList::dailyProduction(record), (ResourceAmounts{5, 5, 5, 5, 5}));
  record = readyFor(10, 0);
  EXPECT_EQ(BuildingList::nextToRaise(record), -1);
}

TEST(LevelProgress, TheThreeRulesAtLevelStart) {
  struct Case {
    const char* what;
    int won, current, begun;
    LevelProgress::Rule rule;
    int flag;      // every building flag afterwards
    int snapshot;  // every snapshot flag afterwards
  };
  // A current level no higher than the levels won is a replay and gets every building, even when
  // the begun flag is set, as in the last case. Only above that does the begun flag choose between
  // Restore and Bare.
  const Case cases[] = {
      {"returning to a level begun but not won", 0, 1, 1, LevelProgress::Rule::Restore, 1, 1},
      {"a level not begun: bare, and no stale snapshot", 2, 3, 0, LevelProgress::Rule::Bare, 0, 0},
      {"replaying a won level", 3, 2, 0, LevelProgress::Rule::FullyBuilt, 1, 1},
      {"replaying the level just won", 1, 1, 1, LevelProgress::Rule::FullyBuilt, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlResObj record = playing(c.won, c.current, c.begun);
    record.plObjResGold = 77;
    for (int index = 0; index < BuildingList::kCount; ++index) {
      // The flags alternate so that neither expected result, all 0 or all 1, can come from leaving
      // them alone.
      record.*BuildingList::at(index).flag = index % 2;
      // Stale snapshots everywhere: Restore copies them into the flags, Bare has to clear them,
      // and FullyBuilt leaves them as they are.
      record.*BuildingList::at(index).snapshot = 1;
    }
    EXPECT_EQ(LevelProgress::apply(record), c.rule);
    for (int index = 0; index < BuildingList::kCount; ++index) {
      EXPECT_EQ(record.*BuildingList::at(index).flag, c.flag) << BuildingList::at(index).name;
      EXPECT_EQ(record.*BuildingList::at(index).snapshot, c.snapshot) << BuildingList::at(index).name;
    }
    EXPECT_EQ(record.plObjResGold, 77) << "stocks carry over";
  }
}

TEST(LevelProgress, LeavingALevelInProgressCopiesTheFlagsIntoTheSnapshotsAndOnlyThen) {
  struct Case {
    const char* what;
    int won, current, begun;
    bool copied;
  };
  const Case cases[] = {
      {"begun, not won", 0, 1, 1, true},
      {"not begun", 0, 1, 0, false},
      {"won", 1, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlResObj record = playing(c.won, c.current, c.begun);
    record.plObjBildungFerm = 1;
    record.plObjBildungMarket = 1;
    record.plObjBildungSamwillLavel = 1;  // stale: the sawmill does not stand
    // The return value says whether the copy took place, which needs a level that is begun and not
    // yet won.
    EXPECT_EQ(LevelProgress::keepSnapshot(record), c.copied);
    EXPECT_EQ(record.plObjBildungFermLavel, c.copied ? 1 : 0);
    EXPECT_EQ(record.plObjBildungMarketLavel, c.copied ? 1 : 0);
    // The copy carries zeros as well as ones. The sawmill's stale snapshot drops to 0 when the
    // flags are copied and stays at 1 when they are not.
    EXPECT_EQ(record.plObjBildungSamwillLavel, c.copied ? 0 : 1);
  }
}

TEST(LevelProgress, AProfileNamingNoLevelTakesTheScenesOwn) {
  PlResObj record;
  // The default record names no level, so the scene's number is written into it and the call
  // reports true.
  EXPECT_TRUE(LevelProgress::adoptLevel(record, 1));
  EXPECT_EQ(record.plObjGameLavelCur, 1);
  // Both ends of the accepted range, 1 and 7, and a value between them: the profile's own choice
  // stands and the call reports false. The 8 below is just past the end and is replaced.
  for (int named : {1, 4, 7}) {
    PlResObj chosen;
    chosen.plObjGameLavelCur = named;
    EXPECT_FALSE(LevelProgress::adoptLevel(chosen, 2));
    EXPECT_EQ(chosen.plObjGameLavelCur, named);
  }
  PlResObj outOfRange;
  outOfRange.plObjGameLavelCur = 8;
  EXPECT_TRUE(LevelProgress::adoptLevel(outOfRange, 3));
  EXPECT_EQ(outOfRange.plObjGameLavelCur, 3);
}

}  // namespace
}  // namespace bs
