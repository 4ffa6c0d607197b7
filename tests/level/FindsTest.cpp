/*
 * Checks how the level manager rolls, pays and shows finds from resource spots and wrecks, on a
 * small scene holding little more than its labels, pictures and panels. Rolls are queued in the
 * engine's random source, a find is opened by setting its flag and stopping time, and the
 * manager's roll method then pays it. The result is compared with the stored record, the labels
 * and the pictures. A find has to be opened before it is rolled, since a closed or already paid
 * one pays nothing, and closing it makes way for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace bs::test {
namespace {

// The manager's fields are wired to scene objects by path, so renaming an object here means
// changing its path below too. The order of resWreckageImg matters: its 13 names follow the
// candidate order of a wreck find, sawmill first and wheel last, and the winner's index picks the
// image.
const char* kFindScene = R"({
  "name": "Find test",
  "objects": [
    {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Ferm", "components": [{"type": "Label"}]},
      {"name": "Samwill", "components": [{"type": "Label"}]},
      {"name": "Quarry", "components": [{"type": "Label"}]},
      {"name": "Mine", "components": [{"type": "Label"}]},
      {"name": "Gold", "components": [{"type": "Label"}]},
      {"name": "Resource", "children": [
        {"name": "Sawmill", "components": [{"type": "Label"}]},
        {"name": "Bonus", "components": [{"type": "Label"}]},
        {"name": "FermImg"}, {"name": "QuarryImg"}, {"name": "MineImg"}, {"name": "GoldImg"}
      ]},
      {"name": "Wreck", "children": [
        {"name": "Gold", "components": [{"type": "Label"}]},
        {"name": "Bonus", "components": [{"type": "Label"}]},
        {"name": "Picture", "components": [{"type": "Picture", "image": "icon_unknown"}]},
        {"name": "Bag", "children": [
          {"name": "Ammo"}, {"name": "Anchor"}, {"name": "Bell"}, {"name": "Bottle"}, {"name": "Lantern"},
          {"name": "Sail"}, {"name": "Scroll"}, {"name": "Telescope"}, {"name": "Wheel"}
        ]}
      ]}
    ]},
    {"name": "Level", "components": [{"type": "GameManager",
      "txtFermPlayer": "/Screen/Ferm", "txtSamwillPlayer": "/Screen/Samwill", "txtQuarryPlayer": "/Screen/Quarry",
      "txtMinePlayer": "/Screen/Mine", "txtGoldPlayer": "/Screen/Gold",
      "MenuFindResource": "/Screen/Resource", "MenuFindWreckage": "/Screen/Wreck",
      "resFermImg": "/Screen/Resource/FermImg", "resQuarryImg": "/Screen/Resource/QuarryImg",
      "resMineImg": "/Screen/Resource/MineImg", "resGoldImg": "/Screen/Resource/GoldImg",
      "curResourceSamwill": "/Screen/Resource/Sawmill", "curResourceRandom": "/Screen/Resource/Bonus",
      "curResourceGoldWreckage": "/Screen/Wreck/Gold", "curResourceRandomWreckage": "/Screen/Wreck/Bonus",
      "_imgWreckageRes": "/Screen/Wreck/Picture",
      "resWreckageImg": ["icon_samwill", "icon_ferm", "icon_quarry", "icon_mine", "icon_ammo", "icon_anchor",
                         "icon_bell", "icon_bottle", "icon_lantern", "icon_sail", "icon_scroll", "icon_telescope",
                         "icon_wheel"],
      "resAmmoWreckageMeshOff": "/Screen/Wreck/Bag/Ammo", "resAnchorWreckageMeshOff": "/Screen/Wreck/Bag/Anchor",
      "resBellWreckageMeshOff": "/Screen/Wreck/Bag/Bell", "resButylkaWreckageMeshOff": "/Screen/Wreck/Bag/Bottle",
      "resLightWreckageMeshOff": "/Screen/Wreck/Bag/Lantern", "resParusWreckageMeshOff": "/Screen/Wreck/Bag/Sail",
      "resSvitokWreckageMeshOff": "/Screen/Wreck/Bag/Scroll",
      "resTeledcopeWreckageMeshOff": "/Screen/Wreck/Bag/Telescope",
      "resWheelWreckagMeshOff": "/Screen/Wreck/Bag/Wheel"}]}
  ]
})";

class FindsTest : public LevelFixture {
 protected:
  // Every stock gets a different amount, so a payment or label that lands on the wrong resource
  // shows up. Bells are the one wreck item given here, which the bag test relies on. The record is
  // stored before the scene loads, so the manager starts with it.
  FindsTest() {
    writeScene("finds", kFindScene);
    before.plObjResFerm = 10;
    before.plObjResSamwill = 20;
    before.plObjResQuarry = 30;
    before.plObjResMine = 40;
    before.plObjResGold = 50;
    before.plObjResBellWreckage = 2;
    store(before);
    load("finds");
  }
  GameManager& manager() { return component<GameManager>("/Level"); }
  // As a pickup does: asks for the panel and stops game time.
  void openResourceFind() {
    manager()._openMenuFindResource = true;
    engine.setTimeScale(0.0f);
  }
  // The wreck find has its own flag, so both kinds can be open at once.
  void openWreckFind() {
    manager()._openMenuFindWreckage = true;
    engine.setTimeScale(0.0f);
  }
  std::string text(const std::string& path) { return component<Label>(path).text; }
  // Queues the rolls in the order the manager draws them. Rolls left unused stay queued for the
  // next find.
  void force(std::initializer_list<int> rolls) {
    for (int roll : rolls) engine.random().force(roll);
  }
  // Compares the five stock labels outside the panels with a record, to show that a payment also
  // refreshes them.
  void expectResourceLabels(const PlResObj& expected) {
    EXPECT_EQ(text("/Screen/Ferm"), std::to_string(expected.plObjResFerm));
    EXPECT_EQ(text("/Screen/Samwill"), std::to_string(expected.plObjResSamwill));
    EXPECT_EQ(text("/Screen/Quarry"), std::to_string(expected.plObjResQuarry));
    EXPECT_EQ(text("/Screen/Mine"), std::to_string(expected.plObjResMine));
    EXPECT_EQ(text("/Screen/Gold"), std::to_string(expected.plObjResGold));
  }

  // The record as stored before any find; expected results are built by adding to it.
  PlResObj before;
};

// One case of a resource find. The first roll is the sawmill share, paid in any case; the other
// four compete and the largest is paid as the bonus. With {3, 2, 1, 2, 2} the sawmill gets 3, and
// farm, mine and gold tie at 2, so the farm at index 0 wins as the earliest.
struct ResourceRoll {
  const char* name;
  std::array<int, 5> rolls;  // sawmill, farm, quarry, mine, gold
  int bonus;                 // index into farm, quarry, mine, gold
  int amount;
};

// GoogleTest finds this overload through the namespace of the type and prints the case name in its
// messages.
void PrintTo(const ResourceRoll& r, std::ostream* out) { *out << r.name; }

class ResourceFindTest : public FindsTest, public ::testing::WithParamInterface<ResourceRoll> {};

TEST_P(ResourceFindTest, TheLargestCandidateWinsAndTheSawmillShareIsPaid) {
  const ResourceRoll& c = GetParam();
  for (int roll : c.rolls) engine.random().force(roll);
  // The find must be open before the roll, or nothing would be drawn or paid.
  openResourceFind();
  manager().RandomRerource();
  EXPECT_EQ(engine.random().forcedCount(), 0u) << "each find rolls five times";
  // Same order as the bonus index. The sawmill is left out because its share does not compete.
  std::array<int PlResObj::*, 4> stocks = {&PlResObj::plObjResFerm, &PlResObj::plObjResQuarry,
                                           &PlResObj::plObjResMine, &PlResObj::plObjResGold};
  PlResObj expected = before;
  expected.*stocks[static_cast<std::size_t>(c.bonus)] += c.amount;
  expected.plObjResSamwill += c.rolls[0];
  // The whole record is compared, so a change to any other stock fails as well.
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(text("/Screen/Resource/Sawmill"), std::to_string(c.rolls[0]));
  EXPECT_EQ(text("/Screen/Resource/Bonus"), std::to_string(c.amount));
  const std::array<const char*, 4> pictures = {"FermImg", "QuarryImg", "MineImg", "GoldImg"};
  // Exactly one of the four pictures may be on, the winner's.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(object(std::string("/Screen/Resource/") + pictures[i]).activeSelf(), static_cast<int>(i) == c.bonus)
        << pictures[i];
  }
  expectResourceLabels(expected);
  // valRes keeps the four competing rolls in candidate order, without the sawmill's.
  EXPECT_THAT(manager().valRes, ::testing::ElementsAre(c.rolls[1], c.rolls[2], c.rolls[3], c.rolls[4]));
}

// The cases cover ties and clear winners. The quarry can only roll 1 and the farm rolls at least
// 1, so the quarry at best ties with the farm before it and never wins; the all-ones case pins
// this down.
INSTANTIATE_TEST_SUITE_P(
    Rolls, ResourceFindTest,
    ::testing::Values(ResourceRoll{"FarmFirstOfEqualLargest", {3, 2, 1, 2, 2}, 0, 2},
                      ResourceRoll{"GoldThreeBeatsEverything", {2, 2, 1, 2, 3}, 3, 3},
                      ResourceRoll{"MineAlone", {2, 1, 1, 2, 1}, 2, 2},
                      ResourceRoll{"AllOnesGiveTheFarmNotTheQuarry", {2, 1, 1, 1, 1}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One case of a wreck find. Gold sits fifth among the rolls but is no candidate, so candidates 0
// to 3 are rolls 0 to 3 and candidate i from 4 on is roll i + 1. A winning raw resource credits
// its roll, while a winning item credits a set amount for its kind, 1 in these cases, however high
// it rolled.
struct WreckRoll {
  const char* name;
  std::array<int, 14> rolls;  // sawmill, farm, quarry, mine, gold, then the nine items
  int bonus;                  // index of the 13 candidates
  int credited;
};

void PrintTo(const WreckRoll& r, std::ostream* out) { *out << r.name; }

class WreckFindTest : public FindsTest, public ::testing::WithParamInterface<WreckRoll> {};

TEST_P(WreckFindTest, TheLargestCandidateWinsAndGoldIsAlwaysPaid) {
  const WreckRoll& c = GetParam();
  for (int roll : c.rolls) engine.random().force(roll);
  openWreckFind();
  manager().RandomRerourceWreckage();
  EXPECT_EQ(engine.random().forcedCount(), 0u) << "each wreck find rolls fourteen times";
  // The 13 candidates in order, matching both the bonus index and the image list of the scene.
  // Gold is missing because it is paid on top.
  const std::array<int PlResObj::*, 13> stocks = {
      &PlResObj::plObjResSamwill,        &PlResObj::plObjResFerm,           &PlResObj::plObjResQuarry,
      &PlResObj::plObjResMine,           &PlResObj::plObjResAmmoWreckage,   &PlResObj::plObjResAnchorWreckage,
      &PlResObj::plObjResBellWreckage,   &PlResObj::plObjResButylkaWreckage, &PlResObj::plObjResLightWreckage,
      &PlResObj::plObjResParusWreckage,  &PlResObj::plObjResSvitokWreckage, &PlResObj::plObjResTeledcopeWreckage,
      &PlResObj::plObjResWheelWreckage};
  PlResObj expected = before;
  expected.*stocks[static_cast<std::size_t>(c.bonus)] += c.credited;
  // Roll 4 is the gold, added whichever candidate wins.
  expected.plObjResGold += c.rolls[4];
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(text("/Screen/Wreck/Gold"), std::to_string(c.rolls[4]));
  EXPECT_EQ(text("/Screen/Wreck/Bonus"), std::to_string(c.credited));
  // Stock and picture share one index, so an image list in another order would show the wrong
  // prize.
  EXPECT_EQ(component<Picture>("/Screen/Wreck/Picture").image,
            manager().resWreckageImg[static_cast<std::size_t>(c.bonus)]);
  expectResourceLabels(expected);
}

// In the second case scroll and telescope both roll 8 and the scroll, roll 11 and so candidate 10,
// wins as the earlier one and credits 1. Gold also rolls 8 there but does not compete. In the
// first case the sawmill's 7 beats the lantern's equal 7 and pays all 7.
INSTANTIATE_TEST_SUITE_P(
    Rolls, WreckFindTest,
    ::testing::Values(
        WreckRoll{"SawmillBeforeAnEqualLantern", {7, 3, 3, 3, 4, 3, 3, 3, 3, 7, 3, 3, 3, 3}, 0, 7},
        WreckRoll{"FirstEightAmongTheLateItemsWins", {5, 5, 6, 6, 8, 7, 7, 7, 7, 7, 3, 8, 8, 3}, 10, 1},
        WreckRoll{"SailEight", {4, 3, 3, 3, 6, 3, 3, 3, 3, 3, 8, 3, 3, 8}, 9, 1},
        WreckRoll{"MineSixBeforeABell", {4, 3, 3, 6, 5, 3, 3, 6, 3, 3, 3, 3, 3, 3}, 3, 6},
        WreckRoll{"BottleSeven", {6, 5, 6, 6, 7, 3, 4, 5, 7, 6, 3, 3, 3, 3}, 7, 1},
        WreckRoll{"FarmFive", {4, 5, 4, 4, 8, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindsTest, ForcedRollsOutsideTheRangesAreHeldToThem) {
  // Each roll is pulled to the nearest end of its range: sawmill 9 to 3, farm 0 to 1, quarry 5 to
  // 1, mine 0 to 1 and gold 7 to 3. Gold is then the largest and becomes the bonus.
  force({9, 0, 5, 0, 7});
  openResourceFind();
  manager().RandomRerource();
  EXPECT_THAT(manager().valRes, ::testing::ElementsAre(1, 1, 1, 3));
  EXPECT_EQ(stored().plObjResSamwill, before.plObjResSamwill + 3);
  EXPECT_EQ(stored().plObjResGold, before.plObjResGold + 3);
}

TEST_F(FindsTest, AWreckItemCreditsItsPerKindAmount) {
  // The amount a won anchor credits. The 7 below is roll 6, the anchor's, so it wins, but the
  // stock grows by 3 and not by 7.
  manager().resAnchorWreckage = 3;
  force({4, 3, 3, 3, 4, 3, 7, 3, 3, 3, 3, 3, 3, 3});
  openWreckFind();
  manager().RandomRerourceWreckage();
  EXPECT_EQ(stored().plObjResAnchorWreckage, 3);
  EXPECT_EQ(text("/Screen/Wreck/Bonus"), "3");
}

TEST_F(FindsTest, UnforcedRollsStayInTheirRanges) {
  // A fixed seed keeps the 200 rounds the same on every run.
  engine.random().seed(11);
  for (int i = 0; i < 200; ++i) {
    openResourceFind();
    manager().RandomRerource();
    // Without closing, the next round would count as the same paid find and its rolls would not be
    // drawn.
    manager().CloseMenuFindResourse();
    GameManager& m = manager();
    EXPECT_TRUE(m.resSamwillPlayer >= 2 && m.resSamwillPlayer <= 3);
    EXPECT_TRUE(m.resFermPlayer >= 1 && m.resFermPlayer <= 2);
    EXPECT_EQ(m.resQuarryPlayer, 1);
    EXPECT_TRUE(m.resMinePlayer >= 1 && m.resMinePlayer <= 2);
    EXPECT_TRUE(m.resGoldPlayer >= 1 && m.resGoldPlayer <= 3);
    openWreckFind();
    manager().RandomRerourceWreckage();
    manager().CloseMenuFindResourseWreckage();
    // Both kinds of find write resGoldPlayer, 1 to 3 for a spot and 4 to 8 for a wreck, so each
    // range is checked before the next find overwrites it.
    EXPECT_TRUE(m.resGoldPlayer >= 4 && m.resGoldPlayer <= 8);
    EXPECT_TRUE(m.resWheelWreckageRandom >= 3 && m.resWheelWreckageRandom <= 8);
    EXPECT_TRUE(m.resAmmoWreckageRandom >= 3 && m.resAmmoWreckageRandom <= 7);
  }
}

// Pressing the open button again while the panel stays open must not pay the find again;
// the next find, opened by the next pickup, pays once more.
TEST_F(FindsTest, AFindPaysOnceHoweverOftenItsButtonIsPressed) {
  // Sawmill 3, and the farm's 2 is the largest of the rest.
  force({3, 2, 1, 1, 1});
  openResourceFind();
  manager().RandomRerource();
  PlResObj paid = stored();
  EXPECT_EQ(paid.plObjResSamwill, before.plObjResSamwill + 3);
  EXPECT_EQ(paid.plObjResFerm, before.plObjResFerm + 2);
  // Had a second press rolled, gold would have won with 3. All five rolls still being queued
  // afterwards proves that none was drawn.
  force({3, 2, 1, 2, 3});
  manager().RandomRerource();
  manager().RandomRerource();
  EXPECT_EQ(stored(), paid);
  EXPECT_EQ(text("/Screen/Resource/Bonus"), "2") << "the panel still shows the find it paid";
  EXPECT_EQ(engine.random().forcedCount(), 5u) << "no further rolls were drawn";
  // Otherwise the wreck find below would use up these leftovers first.
  engine.random().clearForced();

  // The last roll, 8, makes the wheel win and credits 1 of it; the fifth pays 5 gold.
  force({4, 3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3, 3, 8});
  openWreckFind();
  manager().RandomRerourceWreckage();
  manager().RandomRerourceWreckage();
  manager().CloseMenuFindResourseWreckage();
  // Pressed once while open and already paid, and once more after closing: neither adds to the
  // single wheel and the 5 gold.
  manager().RandomRerourceWreckage();
  EXPECT_EQ(stored().plObjResWheelWreckage, 1);
  EXPECT_EQ(stored().plObjResGold, paid.plObjResGold + 5);

  // The sawmill stock can be compared with the earlier record because the wreck paid only a wheel
  // and gold.
  manager().CloseMenuFindResourse();
  manager().RandomRerource();
  EXPECT_EQ(stored().plObjResSamwill, paid.plObjResSamwill) << "a closed panel pays nothing";
  force({2, 1, 1, 1, 1});
  openResourceFind();
  manager().RandomRerource();
  EXPECT_EQ(stored().plObjResSamwill, paid.plObjResSamwill + 2) << "the next find pays";
}

TEST_F(FindsTest, TheBagShowsOnlyOwnedItems) {
  // The objects in the bag are covers: one that is shown hides an item the player lacks. The
  // fixture owns 2 bells and none of the others, so only the bell's cover goes.
  manager().SelectWreckageFromMeshok();
  for (const char* item : {"Ammo", "Anchor", "Bottle", "Lantern", "Sail", "Scroll", "Telescope", "Wheel"}) {
    EXPECT_TRUE(shown(std::string("/Screen/Wreck/Bag/") + item)) << item;
  }
  EXPECT_FALSE(shown("/Screen/Wreck/Bag/Bell"));
  // A cover once hidden stays hidden.
  PlResObj none = before;
  // The method hides covers but does not bring them back, so the bell stays uncovered even with a
  // stock of 0.
  none.plObjResBellWreckage = 0;
  store(none);
  manager().SelectWreckageFromMeshok();
  EXPECT_FALSE(shown("/Screen/Wreck/Bag/Bell"));
}

TEST_F(FindsTest, APickupsRequestOpensThePanelEachFrameUntilClosed) {
  // The scene file leaves both panels active, so they are hidden first to show that the flags open
  // them.
  object("/Screen/Resource").setActive(false);
  object("/Screen/Wreck").setActive(false);
  engine.setTimeScale(0.0f);
  manager()._openMenuFindResource = true;
  manager()._openMenuFindWreckage = true;
  frames(1);
  EXPECT_TRUE(shown("/Screen/Resource"));
  EXPECT_TRUE(shown("/Screen/Wreck"));
  // Hiding the panel alone does not close it, because the flag still stands and the next frame
  // shows it again. Only the manager's close method clears the flag as well.
  object("/Screen/Resource").setActive(false);
  frames(1);
  EXPECT_TRUE(shown("/Screen/Resource"));

  manager().CloseMenuFindResourse();
  EXPECT_FALSE(manager()._openMenuFindResource);
  EXPECT_FALSE(shown("/Screen/Resource"));
  EXPECT_EQ(engine.timeScale(), 1.0f) << "closing one panel runs time even with the other open";
  // One more frame shows that the closed panel stays away while the wreck's flag keeps its own
  // panel open.
  frames(1);
  EXPECT_FALSE(shown("/Screen/Resource"));
  EXPECT_TRUE(shown("/Screen/Wreck"));

  // The first close already set time running, so it is stopped again; otherwise the last check
  // would pass without the second close doing anything.
  engine.setTimeScale(0.0f);
  manager().CloseMenuFindResourseWreckage();
  EXPECT_FALSE(manager()._openMenuFindWreckage);
  EXPECT_FALSE(shown("/Screen/Wreck"));
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

// Until a wreck is opened its prize is a mystery, shown as one (no blank square); the next
// wreck is a mystery again, not the last one's prize.
TEST_F(FindsTest, AnUnopenedWreckShowsItsPrizeAsAMysteryEachTime) {
  // The second round is the one that matters: it starts with the first prize's picture and gold
  // text still in place, and opening has to reset both.
  for (int wreck = 0; wreck < 2; ++wreck) {
    SCOPED_TRACE(wreck);
    openWreckFind();
    // The picture and the gold text are checked after a frame in which the manager has handled the
    // open request.
    frames(1);
    EXPECT_EQ(component<Picture>("/Screen/Wreck/Picture").image, "icon_unknown");
    EXPECT_EQ(text("/Screen/Wreck/Gold"), "");
    // The sawmill's 7 wins over the lantern's equal 7, and gold pays 4.
    force({7, 3, 3, 3, 4, 3, 3, 3, 3, 7, 3, 3, 3, 3});
    manager().RandomRerourceWreckage();
    EXPECT_EQ(component<Picture>("/Screen/Wreck/Picture").image, "icon_samwill");
    EXPECT_EQ(text("/Screen/Wreck/Gold"), "4");
    // Closing ends this find, so the next request counts as a new wreck and can be rolled.
    manager().CloseMenuFindResourseWreckage();
  }
}

}  // namespace
}  // namespace bs::test
