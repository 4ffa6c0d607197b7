/*
 * Checks two services that take payment directly from a record: commissioning an escort at the
 * port and repairing the ship for timber. Each returns its outcome and changes the record only on
 * success, so the tests work at the edges of price, count and health and also compare what must
 * stay as it was.
 */
#include <gtest/gtest.h>

#include "island/BuildingList.h"
#include "island/Port.h"
#include "island/Repair.h"
#include "island/Resource.h"

namespace bs::test {
namespace {

// The defaults are a raised port and 7 Quarry, an amount that must come through a commission
// unchanged.
PlResObj withPort(int ferm, int samwill, int mine, int gold) {
  PlResObj record;
  record.plObjBildungPort = 1;
  record.plObjResFerm = ferm;
  record.plObjResSamwill = samwill;
  record.plObjResMine = mine;
  record.plObjResGold = gold;
  record.plObjResQuarry = 7;
  return record;
}

TEST(Port, TheEscortCostsExactlyItsPriceAndOneShortOfAnyIsRefused) {
  struct Case {
    const char* what;
    PlResObj record;
    bool commissioned;
  };
  // The stocks equal the price exactly, 45 Ferm, 80 Samwill, 40 Mine and 60 Gold, so the missing
  // port is the only reason to refuse.
  PlResObj noPort = withPort(45, 80, 40, 60);
  noPort.plObjBildungPort = 0;
  const Case cases[] = {
      {"exact stocks", withPort(45, 80, 40, 60), true},       {"one Ferm short", withPort(44, 80, 40, 60), false},
      {"one Samwill short", withPort(45, 79, 40, 60), false}, {"one Mine short", withPort(45, 80, 39, 60), false},
      {"one Gold short", withPort(45, 80, 40, 59), false},    {"no port", noPort, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlResObj record = c.record;
    // Starts from patrol so that the switch to following is visible after a commission, and so
    // that a refusal can be seen to leave the mode alone.
    record.plSumShipUnitRegim = Port::kPatrol;
    const PlResObj before = record;
    EXPECT_EQ(Port::commission(record), c.commissioned);
    if (!c.commissioned) {
      EXPECT_EQ(record, before) << "a refusal changes nothing";
      continue;
    }
    for (Resource paid : {Resource::Ferm, Resource::Samwill, Resource::Mine, Resource::Gold}) {
      EXPECT_EQ(Resources::stockIn(record, paid), 0) << Resources::name(paid);
    }
    EXPECT_EQ(record.plObjResQuarry, 7) << "stone is not part of the price";
    EXPECT_EQ(record.plFlagShipUnitDie, 1);
    EXPECT_EQ(record.plSumShipUnitRegim, Port::kFollow) << "a new escort follows the player";
    EXPECT_EQ(record.plSumShipUnit, 1);
  }
}

TEST(Port, TheFiftiethAndHundredthCommissionsWrapTheCounter) {
  PlResObj record = withPort(0, 0, 0, 0);
  // Each entry is a total count with the two counters expected after it. The first runs to 49 and
  // returns to 0 on the fiftieth while the second goes up by one, so 99 commissions read 49 and 1.
  const std::pair<int, std::pair<int, int>> after[] = {
      {49, {49, 0}}, {50, {0, 1}}, {51, {1, 1}}, {99, {49, 1}}, {100, {0, 2}}};
  // Carries on from one entry to the next, so the counts are running totals on the same record.
  int done = 0;
  for (auto [count, expected] : after) {
    for (; done < count; ++done) {
      // Filled up again before each commission: 100 covers the highest single price, 80 Samwill.
      for (Resource resource : Resources::kAll) Resources::stockIn(record, resource) = 100;
      ASSERT_TRUE(Port::commission(record));
    }
    EXPECT_EQ(record.plSumShipUnit, expected.first) << count;
    EXPECT_EQ(record.plSumShipUnit50, expected.second) << count;
  }
}

TEST(Repair, FiveHitPointsForOneTimberWhileBelowFull) {
  struct Case {
    float health;
    int timber;
    Repair::Outcome outcome;
    float healthAfter;
    int timberAfter;
  };
  // Health is compared with 100 before the five points are added, so 99.9 still qualifies and ends
  // at 104.9, while exactly 100 is refused.
  const Case cases[] = {
      {30.0f, 4, Repair::Outcome::Repaired, 35.0f, 3},
      {97.0f, 1, Repair::Outcome::Repaired, 102.0f, 0},  // not capped at full
      {99.9f, 2, Repair::Outcome::Repaired, 104.9f, 1},
      {100.0f, 5, Repair::Outcome::NotDamaged, 100.0f, 5},
      {102.0f, 5, Repair::Outcome::NotDamaged, 102.0f, 5},
      {50.0f, 0, Repair::Outcome::NoTimber, 50.0f, 0},
      {100.0f, 0, Repair::Outcome::NoTimber, 100.0f, 0},  // timber is looked at first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << " with " << c.timber << " timber");
    PlResObj record;
    record.plObjResSamwill = c.timber;
    // A working copy, because the repair raises the health passed to it in place.
    float health = c.health;
    EXPECT_EQ(Repair::apply(record, health), c.outcome);
    EXPECT_FLOAT_EQ(health, c.healthAfter);
    EXPECT_EQ(record.plObjResSamwill, c.timberAfter);
  }
}

}  // namespace
}  // namespace bs::test
