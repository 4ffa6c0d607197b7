/*
 * Checks the crew table and the hiring rules of Tavern on plain records, with no scene or panel. A
 * crew is picked with lookAt, and hire then compares the record with its price and either pays and
 * writes its values or refuses. The tavern also keeps the crew shown as hired, which restore takes
 * from the record and precheck answers from without needing a record. After a hire, markHired is
 * called before precheck is asked again.
 */
#include <gtest/gtest.h>

#include "island/Tavern.h"

namespace bs {
namespace {

PlResObj purse(int ferm, int gold, int hired = 0) {
  PlResObj record;
  record.plObjResFerm = ferm;
  record.plObjResGold = gold;
  record.plObjCurrentTeam = hired;
  return record;
}

TEST(Tavern, TheSixCrews) {
  struct Expected {
    float move, rotate, reload;
    int ferm, gold;
  };
  const Expected crews[] = {{10, 4.5f, 20, 30, 35}, {10, 4.8f, 19, 40, 45}, {11, 5.0f, 18, 50, 55},
                            {11, 5.3f, 17, 60, 65}, {12, 5.6f, 16, 70, 75}, {13, 5.9f, 15, 80, 85}};
  for (int index = 0; index < Tavern::kCrews; ++index) {
    SCOPED_TRACE(index);
    const Crew& crew = Tavern::crew(index);
    const Expected& wanted = crews[index];
    EXPECT_EQ(crew.move, wanted.move);
    EXPECT_EQ(crew.rotate, wanted.rotate);
    EXPECT_EQ(crew.reload, wanted.reload);
    EXPECT_EQ(crew.costFerm, wanted.ferm);
    EXPECT_EQ(crew.costGold, wanted.gold);

    // Hired with exactly its price, it leaves both stocks at 0 and its values in the profile.
    Tavern tavern;
    tavern.lookAt(index);
    // A record names crew 0 unless told otherwise, so crew 0 is tried with crew 5 aboard. With 0
    // already named, the hire would end as AlreadyHired.
    PlResObj record = purse(wanted.ferm, wanted.gold, index == 0 ? 5 : 0);
    ASSERT_EQ(tavern.hire(record), Tavern::Hire::Hired);
    EXPECT_EQ(record.plObjResFerm, 0);
    EXPECT_EQ(record.plObjResGold, 0);
    EXPECT_EQ(record.plObjCurrentTeam, index);
    EXPECT_EQ(record.plControlSpeed, wanted.move);
    EXPECT_EQ(record.plControlRotate, wanted.rotate);
    EXPECT_EQ(record.plControlReload, wanted.reload);
  }
}

TEST(Tavern, RefusedHiresChangeNothing) {
  struct Case {
    const char* what;
    int lookAt;
    PlResObj record;
    Tavern::Hire result;
  };
  // Crew 2 costs 50 Ferm and 55 Gold: the first purse lacks 5 Gold, the second 1 Ferm. The last
  // two purses are ample, so only the crew itself can be the reason for refusal.
  const Case cases[] = {
      {"crew 2 with 100 Ferm and 50 Gold", 2, purse(100, 50), Tavern::Hire::Short},
      {"crew 2 one Ferm short", 2, purse(49, 100), Tavern::Hire::Short},
      {"the crew the profile already names", 3, purse(500, 500, 3), Tavern::Hire::AlreadyHired},
      {"nothing looked at", -1, purse(500, 500), Tavern::Hire::NoneLookedAt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tavern tavern;
    tavern.lookAt(c.lookAt);
    PlResObj record = c.record;
    EXPECT_EQ(tavern.hire(record), c.result);
    EXPECT_EQ(record, c.record);
  }
}

TEST(Tavern, TheCrewShownAsHiredIsRefusedBeforeTheProfileIsRead) {
  Tavern tavern;
  PlResObj record = purse(100, 100, 3);
  ASSERT_TRUE(tavern.restore(record));
  EXPECT_EQ(tavern.shownHired(), 3);
  tavern.lookAt(3);
  EXPECT_EQ(tavern.precheck(), Tavern::Hire::ShownAsHired);
  // Hiring crew 0 again after crew 3 is allowed and brings its values back.
  tavern.lookAt(0);
  EXPECT_EQ(tavern.precheck(), Tavern::Hire::Hired);
  ASSERT_EQ(tavern.hire(record), Tavern::Hire::Hired);
  tavern.markHired();
  // Crew 0 costs 30 Ferm and 35 Gold, so 100 of each leaves 70 and 65. Going back to an earlier
  // crew is paid in full.
  EXPECT_EQ(record.plObjResFerm, 70);
  EXPECT_EQ(record.plObjResGold, 65);
  EXPECT_EQ(record.plControlSpeed, 10.0f);
  EXPECT_EQ(record.plControlRotate, 4.5f);
  EXPECT_EQ(record.plControlReload, 20.0f);
  EXPECT_EQ(tavern.precheck(), Tavern::Hire::ShownAsHired) << "pressed again with the same crew shown";
}

TEST(Tavern, RestoreFollowsTheHiredCrewAndIgnoresOneOutsideTheTable) {
  PlResObj fresh;
  Tavern tavern;
  EXPECT_TRUE(tavern.restore(fresh));
  EXPECT_EQ(fresh.plControlSpeed, 10.0f);
  EXPECT_EQ(fresh.plControlRotate, 4.5f);
  EXPECT_EQ(fresh.plControlReload, 20.0f);
  // The table holds 0 to 5, so -1 and 6 lie just outside its two ends.
  for (int outside : {-1, 6, 1000}) {
    PlResObj odd;
    odd.plObjCurrentTeam = outside;
    // No crew has a move of 7, so a value written by restore would be noticed.
    odd.plControlSpeed = 7.0f;
    Tavern other;
    EXPECT_FALSE(other.restore(odd)) << outside;
    EXPECT_EQ(odd.plControlSpeed, 7.0f);
    EXPECT_EQ(other.shownHired(), -1);
  }
}

}  // namespace
}  // namespace bs
