/*
 * Drives the level selection screen through its real scene: a test stores a profile, enters scene
 * 1, finds widgets by path, presses them and reads the profile back with stored(). The profile has
 * to be stored before enter, since the screen is expected to show it on arrival. Claim times are
 * counted back from kNow, so the calendar's limits can be tested to a fraction of an hour. Two
 * tests need no scene and call LoadingProgress and LevelButtons directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/FrontendFixture.h"
#include "frontend/LevelButtons.h"
#include "frontend/LoadingProgress.h"
#include "frontend/RewardCalendar.h"
#include "frontend/StartGame.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

// A prefix, completed with a level number from 1 to 7. It is a plain char pointer, so the other
// side of each + has to be a std::string.
const char* kLevels = "/Canvas/LevelPanel/Level";
const char* kForm = "/Canvas/RewardForm";

// claimButton(4) gives "/Canvas/RewardForm/Days/Day4/Claim".
std::string claimButton(int day) { return std::string(kForm) + "/Days/Day" + std::to_string(day) + "/Claim"; }

class StartGameTest : public FrontendFixture {
 protected:
  // Looked up anew at each call, so a test that enters the scene again keeps no reference from the
  // visit before.
  StartGame& screen() { return component<StartGame>("/Select"); }
  Button& levelButton(int level) { return component<Button>(kLevels + std::to_string(level)); }
  Picture& levelPicture(int level) { return component<Picture>(kLevels + std::to_string(level)); }
  // The last claim `hours` before the fixture's clock.
  static std::string hoursAgo(double hours) {
    // A clock of its own, so the engine's is not moved. The result counts from kNow even after a
    // test has advanced the engine's clock, and negative hours give a time after kNow.
    Clock clock;
    clock.set(*Clock::parse(kNow));
    clock.advanceHours(-hours);
    return Clock::toText(clock.now());
  }
  // A profile whose claimable day is `day`: the day before it claimed, the rest not.
  static PlResObj claimable(int day, const std::string& lastSession) {
    PlResObj profile;
    // The cycle wraps: claimable(4) sets the flag of day 3, claimable(1) that of day 7.
    RewardCalendar::flag(profile, day == 1 ? 7 : day - 1) = 1;
    profile.plLastSession = lastSession;
    return profile;
  }
  // A claim operation called directly, as a script may, whatever the screen shows.
  void call(int day) {
    // Found by name in the type's operations, so a claim can be made even while its button is
    // hidden.
    const OperationInfo* operation = screen().typeInfo()->operation("GetPremiaDay" + std::to_string(day));
    // A failed ASSERT leaves only this helper, not the test that called it; it does keep the null
    // pointer from being used below.
    ASSERT_NE(operation, nullptr);
    operation->call(screen(), 0.0f);
  }
  // Days in rising order, empty when no claim button is shown; check for that before using
  // front().
  std::vector<int> shownClaims() {
    std::vector<int> days;
    for (int day = 1; day <= 7; ++day) {
      if (shown(claimButton(day))) days.push_back(day);
    }
    return days;
  }
};

TEST_F(StartGameTest, TheLevelsWonOpenTheButtonsAfterThem) {
  struct Case {
    int won;
    int lastPressable;  // buttons 2 to this are pressable (1: none)
    int lastWon;        // pictures 1 to this show a won level (0: none)
  };
  // With 3 levels won, buttons 2 to 4 are pressable and pictures 1 to 3 show a won level. With 7
  // there is no eighth button to open, so the last stays 7. Counts outside 0 to 7 are treated as
  // no level won.
  for (Case c : {Case{0, 1, 0}, Case{1, 2, 1}, Case{2, 3, 2}, Case{3, 4, 3}, Case{4, 5, 4}, Case{5, 6, 5}, Case{6, 7, 6},
                 Case{7, 7, 7}, Case{-1, 1, 0}, Case{8, 1, 0}, Case{1000, 1, 0}}) {
    SCOPED_TRACE("levels won " + std::to_string(c.won));
    PlResObj profile;
    profile.plObjGameLavel = c.won;
    store(profile);
    enter("1");
    EXPECT_TRUE(levelButton(1).clickable);
    for (int level = 2; level <= 7; ++level) EXPECT_EQ(levelButton(level).clickable, level <= c.lastPressable) << level;
    for (int level = 1; level <= 7; ++level) {
      EXPECT_EQ(levelPicture(level).image, level <= c.lastWon ? "level_won" : "level_open") << level;
    }
  }
}

TEST_F(StartGameTest, ALockedLevelCannotBeStarted) {
  enter("1");
  // The component's own press() returns whether the press was taken, which is the point here.
  EXPECT_FALSE(levelButton(5).press());
  EXPECT_EQ(stored().plObjGameLavelCur, 0);
  EXPECT_TRUE(shown("/Canvas/LevelPanel"));
}

TEST_F(StartGameTest, ChoosingALevelStoresItAndLoadsItsScene) {
  PlResObj profile;
  profile.plObjGameLavel = 7;
  store(profile);
  enter("1");
  press(kLevels + std::string("5"));
  EXPECT_EQ(stored().plObjGameLavelCur, 5);
  // A level's scene number is one above the level, as scene 1 is this screen: level 5 is scene 6,
  // level 1 is scene 2.
  EXPECT_EQ(screen().sceneID, 6);
  EXPECT_FALSE(shown("/Canvas/LevelPanel"));
  EXPECT_TRUE(shown("/Canvas/LoadPanel"));
  // The load takes a number of frames. The limit of 600 makes a load that never ends fail at the
  // check below instead of hanging the run.
  for (int frame = 0; frame < 600 && scene().number() != 6; ++frame) play(1);
  EXPECT_EQ(scene().number(), 6);
}

TEST_F(StartGameTest, ALevelWhoseSceneCannotBeLoadedBringsTheLevelsBackWithANotice) {
  // The game's menus and templates, with level 5's scene missing as from a damaged install.
  for (const char* part : {"scenes", "templates", "Languages", "settings.json"}) assets.copyFromRepository(part);
  // Removed from the test's copy, so the repository keeps its file.
  std::filesystem::remove(assets.root() / "scenes" / "6.json");
  folder = AssetFolder(assets.root());
  // The engine is given the address of the fixture's folder, and before enter, so that scene 1 and
  // the later load both read the copy.
  engine.setAssets(&folder);
  PlResObj profile;
  profile.plObjGameLavel = 7;
  store(profile);
  enter("1");
  press(kLevels + std::string("5"));
  // The choice is stored at the press, before the load has failed, so the undoing below is a real
  // change from 5.
  EXPECT_EQ(stored().plObjGameLavelCur, 5);
  // The failed load is logged, the level panel comes back and a notice says so; the choice
  // is undone in the profile.
  play(3);
  EXPECT_EQ(scene().number(), 1);
  EXPECT_TRUE(shown("/Canvas/LevelPanel"));
  EXPECT_FALSE(shown("/Canvas/LoadPanel"));
  EXPECT_TRUE(engine.log().contains("StartGame: level scene 6 could not be loaded; back to the levels"));
  ASSERT_TRUE(shown("/Canvas/LoadFailed"));
  EXPECT_EQ(component<Label>("/Canvas/LoadFailed/Text").text, "Level 5 could not be loaded. Choose another level.");
  // The profile stored above left this field at its default, so undoing the choice means returning
  // to that value.
  EXPECT_EQ(stored().plObjGameLavelCur, PlResObj().plObjGameLavelCur);
  press("/Canvas/LoadFailed/OK");
  EXPECT_FALSE(shown("/Canvas/LoadFailed"));
  // The screen stays usable.
  press(kLevels + std::string("1"));
  EXPECT_TRUE(shown("/Canvas/LoadPanel"));
}

TEST_F(StartGameTest, LevelOneLoadsBehindAFillingBar) {
  enter("1");
  press(kLevels + std::string("1"));
  EXPECT_EQ(stored().plObjGameLavelCur, 1);
  std::vector<float> fills;
  for (int frame = 0; frame < 600 && scene().number() == 1; ++frame) {
    // Read before the frame is played: once the scene changes, the loading panel of scene 1 is no
    // longer there to ask.
    fills.push_back(component<Picture>("/Canvas/LoadPanel/Bar/Fill").fill);
    std::string percent = text("/Canvas/LoadPanel/Percent");
    // std::stoi reads the leading digits and stops at the percent sign, so "33%" gives 33.
    EXPECT_LE(std::stoi(percent), 100) << percent;
    EXPECT_EQ(text("/Canvas/LoadPanel/Level"), "1");
    play(1);
  }
  ASSERT_EQ(scene().number(), 2);
  // At least four samples, so the loop below compares something; a load finished at once would
  // prove nothing about the bar.
  ASSERT_GT(fills.size(), 3u);
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
  EXPECT_GT(fills.back(), 0.5f);
}

TEST(LoadingProgress, TheBarIsFullFromNineTenthsAndNeverPassesAHundred) {
  struct Case {
    float progress;
    float fill;
    const char* percent;
  };
  // The fill is the progress divided by 0.9 and kept within 0 to 1: 0.45 gives 0.5, 0.3 gives a
  // third, and 1 would give 1.11 but stays at 1. Negative progress and NaN count as 0.
  for (Case c : {Case{0, 0, "0%"}, Case{0.45f, 0.5f, "50%"}, Case{0.9f, 1, "100%"}, Case{1, 1, "100%"},
                 Case{0.3f, 1.0f / 3.0f, "33%"}, Case{-0.2f, 0, "0%"}, Case{NAN, 0, "0%"}}) {
    float fill = LoadingProgress::fill(c.progress);
    EXPECT_NEAR(fill, c.fill, 1e-6f) << c.progress;
    // percent() takes the fill, not the raw progress.
    EXPECT_EQ(LoadingProgress::percent(fill), c.percent) << c.progress;
  }
}

TEST_F(StartGameTest, BackLeadsToTheMainMenu) {
  enter("1");
  press("/Canvas/Back");
  // Gives the scene change a frame to happen before the number is read.
  play(1);
  EXPECT_EQ(scene().number(), 0);
}

TEST_F(StartGameTest, TheScreenStartsWithTimeRunning) {
  // The time scale belongs to the engine, so a stopped one would outlast a scene change unless the
  // screen set it back.
  engine.setTimeScale(0.0f);
  enter("1");
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

// --- the reward calendar --------------------------------------------------------------

TEST_F(StartGameTest, TheCalendarOffersAClaimFromTwentyFourHoursToFortyEight) {
  struct Case {
    std::string lastSession;
    std::vector<int> offered;  // claim buttons shown; none: the form is hidden
    bool restarted;            // the cycle went back to day 1
  };
  // Both limits belong to the offer: exactly 24 and exactly 48 hours still offer day 4, while
  // 48.01 restarts the cycle at day 1.
  const Case cases[] = {
      {hoursAgo(23.9), {}, false},
      {hoursAgo(24), {4}, false},
      {hoursAgo(30), {4}, false},
      {hoursAgo(48), {4}, false},
      {hoursAgo(48.01), {1}, true},
      {hoursAgo(500), {1}, true},
      {hoursAgo(-5), {}, false},  // a claim in the future: nothing until 24 hours after it
      {"", {1}, true},            // never claimed
      {"yesterday", {1}, true},   // not the stored form
      {"03/01/2026 10:00:00", {1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("last claim \"" + c.lastSession + "\"");
    store(claimable(4, c.lastSession));
    enter("1");
    EXPECT_EQ(shownClaims(), c.offered);
    EXPECT_EQ(shown(kForm), !c.offered.empty());
    PlResObj after = stored();
    if (c.restarted) {
      // A restart leaves only day 7 flagged, the same state claimable(1) builds, so day 1 is next.
      for (int day = 1; day <= 6; ++day) EXPECT_EQ(RewardCalendar::flag(after, day), 0) << day;
      EXPECT_EQ(after.plPremiaDay7, 1);
    } else {
      EXPECT_EQ(after.plPremiaDay3, 1);
      EXPECT_EQ(after.plPremiaDay7, 0);
    }
  }
}

TEST_F(StartGameTest, EachDayPaysItsGoldOnceThroughTheClaimOnOffer) {
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    PlResObj profile = claimable(day, hoursAgo(24));
    profile.plObjResGold = 100;
    store(profile);
    enter("1");
    ASSERT_EQ(shownClaims(), std::vector<int>{day});
    // Another day's claim pays nothing while this one is on offer.
    int other = day == 7 ? 1 : day + 1;
    call(other);
    EXPECT_EQ(stored().plObjResGold, 100);
    press(claimButton(day));
    PlResObj after = stored();
    // A day pays five times its number: day 3 takes the gold from 100 to 115.
    EXPECT_EQ(after.plObjResGold, 100 + 5 * day);
    EXPECT_EQ(RewardCalendar::flag(after, day), 1);
    EXPECT_EQ(RewardCalendar::flag(after, other), 0);
    // The engine's clock is not moved in this test, so the claim is stamped with kNow itself.
    EXPECT_EQ(after.plLastSession, kNow);
    EXPECT_EQ(text("/Canvas/RecordPanel/Stocks/Gold"), std::to_string(100 + 5 * day));
    // The form closes and a second claim on this visit pays nothing.
    EXPECT_FALSE(shown(kForm));
    call(day);
    EXPECT_EQ(stored().plObjResGold, 100 + 5 * day);
  }
}

TEST_F(StartGameTest, AWholeCycleOfVisitsPaysOneHundredAndFortyGold) {
  store(PlResObj());
  for (int visit = 1; visit <= 8; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    enter("1");
    // Visits 1 to 7 expect days 1 to 7; visit 8 gives 7 % 7 + 1, day 1 again.
    int expected = (visit - 1) % 7 + 1;
    ASSERT_EQ(screen().offeredDay(), expected);
    press(claimButton(expected));
    // Exactly 24 hours is the shortest wait that brings the next offer.
    engine.clock().advanceHours(24);
  }
  // Days 1 to 7, then day 1 again.
  EXPECT_EQ(stored().plObjResGold, 140 + 5);
  EXPECT_EQ(stored().plPremiaDay1, 1);
  // Day 2 was claimed in the first cycle, so a 0 here shows that the new cycle cleared the flags.
  EXPECT_EQ(stored().plPremiaDay2, 0);
}

TEST_F(StartGameTest, FlagsThatNameNoClaimableDayOfferNothing) {
  PlResObj profile;
  for (int day = 1; day <= 7; ++day) RewardCalendar::flag(profile, day) = 1;
  // 30 hours lies inside the claim window, so only the flags can be what prevents an offer.
  profile.plLastSession = hoursAgo(30);
  store(profile);
  enter("1");
  EXPECT_FALSE(shown(kForm));
  EXPECT_FALSE(screen().offeredDay());
}

TEST_F(StartGameTest, TheCalendarReadsTheGamesClock) {
  store(claimable(2, kNow));
  enter("1");
  EXPECT_FALSE(shown(kForm));
  // Only the clock changes between the two visits; the stored profile stays as it was.
  engine.clock().advanceHours(24);
  enter("1");
  EXPECT_EQ(shownClaims(), std::vector<int>{2});
  EXPECT_FLOAT_EQ(screen().ts, 24.0f);
}

// The clock is asked again at the press: offered a day after the last claim, then set back
// before the press, the claim pays nothing, stores nothing and closes the form; set back and
// forward visit after visit, it never pays more than once a day of the clock.
TEST_F(StartGameTest, AClaimTheClockNoLongerAllowsAtThePressPaysNothing) {
  PlResObj profile = claimable(2, hoursAgo(24));
  profile.plObjResGold = 100;
  store(profile);
  enter("1");
  ASSERT_EQ(shownClaims(), std::vector<int>{2});
  // The whole stored text is compared, so a save that left the gold alone would be noticed too.
  std::string before = preferences->getText("ResourceOne").value_or("");
  // This leaves 22 hours since the last claim, under the 24 needed.
  engine.clock().advanceHours(-2);
  press(claimButton(2));
  EXPECT_EQ(preferences->getText("ResourceOne").value_or(""), before) << "nothing stored";
  EXPECT_EQ(stored().plObjResGold, 100) << "nothing paid";
  EXPECT_FALSE(shown(kForm)) << "the form closes";

  // Visit after visit: offered, the clock set back a day before the press, then forward
  // again. The clock never passes the first offer's time, so nothing is ever due.
  engine.clock().advanceHours(2);
  for (int visit = 0; visit < 5; ++visit) {
    enter("1");
    ASSERT_FALSE(shownClaims().empty()) << visit;
    int day = shownClaims().front();
    // Back to the very time of the last claim, so 0 hours have passed at the press.
    engine.clock().advanceHours(-24);
    press(claimButton(day));
    engine.clock().advanceHours(24);
  }
  EXPECT_EQ(stored().plObjResGold, 100) << "the clock never moved a day on";
}

// --- the service record ---------------------------------------------------------------

TEST_F(StartGameTest, TheServiceRecordShowsTheProfile) {
  PlResObj profile;
  profile.plObjBildungSamwill = 1;
  profile.plObjBildungMayak = 1;
  profile.plObjBildungPort = 2;  // only exactly 1 stands
  profile.plObjResFerm = 11;
  profile.plObjResSamwill = 12;
  profile.plObjResQuarry = 13;
  profile.plObjResMine = 14;
  profile.plObjResGold = 15;
  profile.plObjCurrentTeam = 3;
  profile.plObjGameLavel = 7;
  profile.plSumDay = 17;
  profile.plSumDay30 = 2;
  profile.plSumEnemyDie = 234;
  profile.plSumEnemyDie100 = 2;
  profile.plSumShipUnit50 = 1;
  profile.plSumPlayerDie = 6;
  profile.plObjResBellWreckage = 4;
  profile.plObjResWheelWreckage = 9;
  // An hour after a claim the calendar neither offers a day nor restarts, so it leaves this
  // profile alone.
  profile.plLastSession = hoursAgo(1);
  store(profile);
  enter("1");
  const std::string record = "/Canvas/RecordPanel";
  std::vector<bool> standing;
  for (int i = 0; i < 10; ++i) standing.push_back(object(record + "/Buildings/Built" + std::to_string(i)).activeSelf());
  // Comparing all ten at once also proves that the other buildings stay hidden.
  EXPECT_EQ(standing, (std::vector<bool>{false, true, false, false, false, false, false, false, false, true}));
  EXPECT_EQ(text(record + "/Stocks/Ferm"), "11");
  EXPECT_EQ(text(record + "/Stocks/Samwill"), "12");
  EXPECT_EQ(text(record + "/Stocks/Quarry"), "13");
  EXPECT_EQ(text(record + "/Stocks/Mine"), "14");
  EXPECT_EQ(text(record + "/Stocks/Gold"), "15");
  EXPECT_EQ(component<Picture>(record + "/Crew").image, "crew_3");
  EXPECT_EQ(text(record + "/CrewNumber"), "3");
  // One more than the levels won, even at 7, where no eighth level button exists.
  EXPECT_EQ(text(record + "/Stats/NextLevel"), "8");
  EXPECT_EQ(screen().lastBattleLavel, 8);
  EXPECT_EQ(text(record + "/Stats/Days"), "17");
  EXPECT_EQ(text(record + "/Stats/Days30"), "2");
  EXPECT_EQ(text(record + "/Stats/Enemies100"), "2");
  // 234 enemies, of which the 2 hundreds are shown apart, leave 34.
  EXPECT_EQ(text(record + "/Stats/Enemies"), "34");
  EXPECT_EQ(text(record + "/Stats/Escorts50"), "1");
  EXPECT_EQ(text(record + "/Stats/Deaths"), "6");
  EXPECT_EQ(text(record + "/Wrecks/Bell"), "4");
  EXPECT_EQ(text(record + "/Wrecks/Wheel"), "9");
  EXPECT_EQ(text(record + "/Wrecks/Anchor"), "0");  // not owned: as the scene has it
}

TEST_F(StartGameTest, ACrewOutOfRangeLeavesThePortraitAsItIs) {
  PlResObj profile;
  profile.plObjCurrentTeam = 6;
  store(profile);
  enter("1");
  // The portrait keeps the scene's crew_0, while the number below still shows the stored 6.
  EXPECT_EQ(component<Picture>("/Canvas/RecordPanel/Crew").image, "crew_0");
  EXPECT_EQ(text("/Canvas/RecordPanel/CrewNumber"), "6");
}

TEST_F(StartGameTest, TheReducedEnemyCounterIsStoredOnlyByTheScreensOwnSaves) {
  enum class Then { Nothing, Back, Claim, ChooseLevel };
  struct Case {
    const char* what;
    double lastClaimHoursAgo;
    Then then;
    int storedEnemies;
  };
  // Entering reduces the counter from 234 to 34 only in the screen's own copy; the stored one
  // follows when the screen saves. 100 hours is past the 48 allowed, so the restart saves on
  // arrival, without a press.
  const Case cases[] = {
      {"a visit without a save", 1, Then::Nothing, 234},
      {"back to the menu", 1, Then::Back, 234},
      {"a calendar restart", 100, Then::Nothing, 34},
      {"a claim", 24, Then::Claim, 34},
      {"a level choice", 1, Then::ChooseLevel, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlResObj profile = claimable(2, hoursAgo(c.lastClaimHoursAgo));
    profile.plSumEnemyDie = 234;
    profile.plSumEnemyDie100 = 2;
    store(profile);
    enter("1");
    if (c.then == Then::Back) {
      press("/Canvas/Back");
      play(1);
    } else if (c.then == Then::Claim) {
      press(claimButton(2));
    } else if (c.then == Then::ChooseLevel) {
      press(kLevels + std::string("1"));
    }
    EXPECT_EQ(stored().plSumEnemyDie, c.storedEnemies);
    // The count of hundreds is the same with or without a save; only the remainder changes.
    EXPECT_EQ(stored().plSumEnemyDie100, 2);
  }
}

TEST(LevelButtons, OnlyZeroToSevenLevelsWonOpenAnything) {
  // One past the last level, the nearest count above the range.
  LevelButtons::Plan none = LevelButtons::plan(8);
  for (int level = 1; level <= 7; ++level) EXPECT_FALSE(none.pressable[level] || none.won[level]);
  LevelButtons::Plan all = LevelButtons::plan(7);
  EXPECT_FALSE(all.pressable[1]);  // level 1 is always open in the scene, never set here
  for (int level = 2; level <= 7; ++level) EXPECT_TRUE(all.pressable[level]);
}

}  // namespace
}  // namespace bs::test
