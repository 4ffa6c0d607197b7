/*
 * Drives a level controller headless through simulated days and checks what a finished day leaves
 * behind: the stored profile, the labels, a spawned object and a leaderboard report. A typical day
 * test calls start(), which stores a profile, loads the small JSON scene and puts in a recording
 * leaderboard, then sets TimeOfDay close to 1 and steps frames until a day check has run.
 * TimeOfDay is the fraction of a day, which lasts 600 s in that scene. Other tests stop or scale
 * time to look at the lamp, the sun, the pause and the start-up state, or load scenes with other
 * day lengths.
 */
#include "level/GameManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "level/LevelFixture.h"
#include "level/MenuPause.h"
#include "level/Stock.h"
#include "localization/Languages.h"
#include "platform/ui/Label.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

// A level controller with its day, labels and panels, and nothing else.
const char* kDayScene = R"({
  "name": "Day test",
  "objects": [
    {"name": "Sun", "components": [{"type": "Light", "kind": "sun"}]},
    {"name": "Lamp", "active": false},
    {"name": "SalutePoint", "position": [10, 0, 20]},
    {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Day", "components": [{"type": "Label"}]},
      {"name": "Ferm", "components": [{"type": "Label"}]},
      {"name": "Samwill", "components": [{"type": "Label"}]},
      {"name": "Quarry", "components": [{"type": "Label"}]},
      {"name": "Mine", "components": [{"type": "Label"}]},
      {"name": "Gold", "components": [{"type": "Label"}]},
      {"name": "PauseText", "components": [{"type": "Label"}]},
      {"name": "PortText", "components": [{"type": "Label"}]},
      {"name": "MineCaption", "components": [{"type": "Label"}]},
      {"name": "Pause", "components": [{"type": "MenuPause"}]},
      {"name": "PausePanel"},
      {"name": "FindResource", "children": [
        {"name": "FermImg"}, {"name": "QuarryImg"}, {"name": "MineImg"}, {"name": "GoldImg"}
      ]},
      {"name": "FindWreckage"}
    ]},
    {"name": "Level", "components": [{"type": "GameManager",
      "_transformSun": "/Sun", "LightMayakLamp": "/Lamp", "runSalut": "TestSalute", "posRunSalut": "/SalutePoint",
      "leaderboard": "days", "txtSumDay": "/Screen/Day",
      "txtFermPlayer": "/Screen/Ferm", "txtSamwillPlayer": "/Screen/Samwill", "txtQuarryPlayer": "/Screen/Quarry",
      "txtMinePlayer": "/Screen/Mine", "txtGoldPlayer": "/Screen/Gold", "pausedUI": "/Screen/PausePanel",
      "gmlPauseTxt": "/Screen/PauseText", "gmlWarningPosPlayerToPort": "/Screen/PortText",
      "gmlOstBildMineTxt": "/Screen/MineCaption",
      "MenuFindResource": "/Screen/FindResource", "MenuFindWreckage": "/Screen/FindWreckage",
      "resFermImg": "/Screen/FindResource/FermImg", "resQuarryImg": "/Screen/FindResource/QuarryImg",
      "resMineImg": "/Screen/FindResource/MineImg", "resGoldImg": "/Screen/FindResource/GoldImg"}]}
  ]
})";

// Writes down what reaches the leaderboard.
class RecordedLeaderboard : public LeaderboardReport {
 public:
  bool signedIn() const override { return signedIn_; }
  // The score kind is dropped, and board and score are joined in one text, so a test can compare a
  // whole report at once, as in "days 8".
  void reportScore(long long score, const std::string& leaderboard, ScoreKind) override {
    reports.push_back(leaderboard + " " + std::to_string(score));
  }
  bool signedIn_ = true;
  std::vector<std::string> reports;
};

class GameManagerTest : public LevelFixture {
 protected:
  GameManagerTest() {
    // Written before start() so that the level finds both when it loads. The template is called
    // TestSalute, as runSalut asks for it, while the object it makes is called Salute.
    writeScene("day", kDayScene);
    writeTemplate("TestSalute", R"({"name": "Salute"})");
  }

  // Stores the profile, loads the scene and routes the leaderboard to the recorder.
  void start(const PlResObj& profile = PlResObj()) {
    // The order matters: the record has to be stored before the level starts, and the controller
    // exists only once the scene is loaded, so the recorder can be handed over only then. One
    // frame has already run by that time.
    store(profile);
    load("day");
    manager().useLeaderboard(&leaderboard);
  }
  GameManager& manager() { return component<GameManager>("/Level"); }
  std::string text(const std::string& path) { return component<Label>(path).text; }
  int salutes() {
    int count = 0;
    scene().forEachObject([&](SceneObject& o) {
      count += o.name() == "Salute";
      return true;
    });
    return count;
  }

  RecordedLeaderboard leaderboard;
};

TEST_F(GameManagerTest, ADayCompletesAtTheFirstCheckAfterSixHundredSeconds) {
  PlResObj profile;
  profile.plSumDay = 3;
  profile.plSumDayAll = 7;
  start(profile);
  // The day label counts from the controller's own sumDay, not from the stored plSumDay, so both
  // are given the same start.
  manager().sumDay = 3;
  // With the frame run by load() this makes 598 s and one frame, short of a full day, so nothing
  // may have been credited yet.
  run(598);
  EXPECT_EQ(stored().plSumDay, 3);
  EXPECT_EQ(salutes(), 0);
  run(2);  // 600 s and a frame since the level started
  PlResObj after = stored();
  EXPECT_EQ(after.plSumDay, 4);
  EXPECT_EQ(after.plSumDayAll, 8);
  EXPECT_EQ(manager().AllDaySumLB, 8);
  EXPECT_THAT(leaderboard.reports, ::testing::ElementsAre("days 8"));
  EXPECT_EQ(text("/Screen/Day"), "4");
  EXPECT_EQ(salutes(), 1);
  // The fraction beyond the day is carried over, and one check completes one day.
  EXPECT_GT(manager().TimeOfDay, 0.0f);
  // The remainder has to be under 2 s, the length of the last run, or about 0.0033 of a 600 s day.
  EXPECT_LT(manager().TimeOfDay, 2.0f / 600.0f);
  // Another 300 s is only half a day, so a rise here would mean that a day was counted twice.
  run(300);
  EXPECT_EQ(stored().plSumDayAll, 8);
}

TEST_F(GameManagerTest, ASalutIsSpawnedAtItsPointEachDay) {
  start();
  // The missing 0.000001 of a day is 0.0006 s, less than one frame of about 0.0167 s, so the first
  // step crosses the end of the day and the rest of the 1.1 s leaves room for the check.
  manager().TimeOfDay = 0.999999f;
  run(1.1);
  SceneObject* salute = nullptr;
  scene().forEachObject([&](SceneObject& o) {
    if (o.name() == "Salute") salute = &o;
    return salute == nullptr;
  });
  ASSERT_NE(salute, nullptr);
  EXPECT_EQ(salute->transform().position(), (Vector3{10, 0, 20}));
}

// Pointers to members let one test body set a building and expect a rise in its stock, with no
// branch for each building.
struct Production {
  const char* name;
  int PlResObj::*building;
  int flag;
  int PlResObj::*risen;  // null: nothing rises
};

// GoogleTest finds this overload through the namespace of Production and prints the name in
// failure messages instead of raw bytes.
void PrintTo(const Production& p, std::ostream* out) { *out << p.name; }

class DailyProductionTest : public GameManagerTest, public ::testing::WithParamInterface<Production> {};

TEST_P(DailyProductionTest, EachStandingProducerCreditsExactlyFive) {
  PlResObj profile;
  // Five different starting stocks reveal a credit that lands in the wrong stock or label: a farm
  // day must give 15, 11, 12, 13 and 14.
  profile.plObjResFerm = 10;
  profile.plObjResSamwill = 11;
  profile.plObjResQuarry = 12;
  profile.plObjResMine = 13;
  profile.plObjResGold = 14;
  profile.*GetParam().building = GetParam().flag;
  start(profile);
  // A full day is already due, so the next check completes it. 1.05 s is 63 frames, enough for
  // that check and far too short for a second day.
  manager().TimeOfDay = 1.0f;
  run(1.05);
  PlResObj expected = profile;
  expected.plSumDay = 1;
  expected.plSumDayAll = 1;
  if (GetParam().risen) expected.*GetParam().risen += 5;
  // Comparing whole records also catches a change to a field that no line here names, such as the
  // building's own flag.
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(text("/Screen/Ferm"), std::to_string(expected.plObjResFerm));
  EXPECT_EQ(text("/Screen/Samwill"), std::to_string(expected.plObjResSamwill));
  EXPECT_EQ(text("/Screen/Quarry"), std::to_string(expected.plObjResQuarry));
  EXPECT_EQ(text("/Screen/Mine"), std::to_string(expected.plObjResMine));
  EXPECT_EQ(text("/Screen/Gold"), std::to_string(expected.plObjResGold));
}

// The last four rows expect no rise: forge and lighthouse produce nothing, and a farm flag of 2 or
// -1 does not count as a standing farm. The market has no stock of its own and raises gold.
// GoogleTest needs the generated names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Buildings, DailyProductionTest,
    ::testing::Values(Production{"Farm", &PlResObj::plObjBildungFerm, 1, &PlResObj::plObjResFerm},
                      Production{"Sawmill", &PlResObj::plObjBildungSamwill, 1, &PlResObj::plObjResSamwill},
                      Production{"Market", &PlResObj::plObjBildungMarket, 1, &PlResObj::plObjResGold},
                      Production{"Quarry", &PlResObj::plObjBildungQuarry, 1, &PlResObj::plObjResQuarry},
                      Production{"Mine", &PlResObj::plObjBildungMine, 1, &PlResObj::plObjResMine},
                      Production{"Forge", &PlResObj::plObjBildungForge, 1, nullptr},
                      Production{"Lighthouse", &PlResObj::plObjBildungMayak, 1, nullptr},
                      Production{"FarmFlagTwo", &PlResObj::plObjBildungFerm, 2, nullptr},
                      Production{"FarmFlagMinusOne", &PlResObj::plObjBildungFerm, -1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, FarmAndMarketTogetherAddFiveFarmAndFiveGoldOnly) {
  PlResObj profile;
  profile.plObjBildungFerm = 1;
  profile.plObjBildungMarket = 1;
  start(profile);
  manager().TimeOfDay = 1.0f;
  run(1.05);
  PlResObj after = stored();
  EXPECT_EQ(after.plObjResFerm, 5);
  EXPECT_EQ(after.plObjResGold, 5);
  EXPECT_EQ(after.plObjResSamwill + after.plObjResQuarry + after.plObjResMine, 0);
}

// Day 30 closes a block: 29 + 1 is stored as 0, the block counter goes from 2 to 3, and the total
// runs on from 89 to 90.
TEST_F(GameManagerTest, TheThirtiethDayMovesIntoTheBlockCounter) {
  PlResObj profile;
  profile.plSumDay = 29;
  profile.plSumDay30 = 2;
  profile.plSumDayAll = 89;
  start(profile);
  manager().sumDay = 29;
  manager().TimeOfDay = 1.0f;
  run(1.05);
  PlResObj after = stored();
  EXPECT_EQ(after.plSumDay, 0);
  EXPECT_EQ(after.plSumDay30, 3);
  EXPECT_EQ(after.plSumDayAll, 90);
  EXPECT_EQ(text("/Screen/Day"), "30");  // the level screen is not reduced
}

// Adding 5 to INT_MAX - 2 would pass the limit by 3, and one more day would overflow the total as
// well. Signed overflow is undefined in C++, so both sums have to stop at INT_MAX.
TEST_F(GameManagerTest, StocksNearTheIntegerLimitStayAtTheLimit) {
  PlResObj profile;
  profile.plObjBildungFerm = 1;
  profile.plObjResFerm = INT_MAX - 2;
  profile.plSumDayAll = INT_MAX;
  start(profile);
  manager().TimeOfDay = 1.0f;
  run(1.05);
  EXPECT_EQ(stored().plObjResFerm, INT_MAX);
  EXPECT_EQ(stored().plSumDayAll, INT_MAX);
  EXPECT_EQ(text("/Screen/Ferm"), std::to_string(INT_MAX));
}

TEST(StockTest, SumsSaturateAtTheEndsOfTheIntegerRange) {
  struct Case {
    int stock, amount, sum;
  };
  // The second case lands exactly on the limit, the third would go one past it, and the fifth
  // would fall below the lowest value. A negative stock inside the range adds normally.
  for (Case c : {Case{1, 2, 3}, Case{INT_MAX - 5, 5, INT_MAX}, Case{INT_MAX - 4, 5, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX},
                 Case{INT_MIN, -1, INT_MIN}, Case{-3, 5, 2}}) {
    EXPECT_EQ(Stock::add(c.stock, c.amount), c.sum) << c.stock << " + " << c.amount;
  }
}

TEST_F(GameManagerTest, NotSignedInTheDayCountsWithoutAReport) {
  leaderboard.signedIn_ = false;
  start();
  manager().TimeOfDay = 1.0f;
  run(1.05);
  EXPECT_EQ(stored().plSumDayAll, 1);
  EXPECT_TRUE(leaderboard.reports.empty());
}

TEST_F(GameManagerTest, WithoutALeaderboardTheStandInLogsTheReport) {
  // start() would put in the recorder, so its other steps are done by hand and the controller
  // keeps the leaderboard it came with, which writes to the engine log.
  store(PlResObj());
  load("day");
  manager().TimeOfDay = 1.0f;
  run(1.05);
  EXPECT_TRUE(engine.log().contains("leaderboard days: score 1 reported")) << engine.log().text();
}

TEST_F(GameManagerTest, NothingAdvancesWhileTimeStandsStill) {
  start();
  manager().TimeOfDay = 0.9f;
  component<MenuPause>("/Screen/Pause").PauseOn();
  // From 0.9 only 0.1 * 600 = 60 s are missing, so 120 s of frames would finish the day if the
  // clock ran.
  run(120);
  EXPECT_FLOAT_EQ(manager().TimeOfDay, 0.9f);
  EXPECT_EQ(stored().plSumDayAll, 0);
  component<MenuPause>("/Screen/Pause").PauseOff();
  // Covers the 60 s still missing and a check after them.
  run(61);
  EXPECT_EQ(stored().plSumDayAll, 1);
}

TEST_F(GameManagerTest, TheClockRunsWithGameTime) {
  start();
  engine.setTimeScale(8.0f);
  run(15);  // 120 s of game time
  // load() ran its frame at normal speed before the scale was set, so one unscaled frame is added
  // to 15 * 8 = 120 s, about 0.20003 of a day.
  EXPECT_NEAR(manager().TimeOfDay, (120.0f + kFrame) / 600.0f, 1e-5f);
}

struct LampCase {
  float timeOfDay;
  bool lit;
};

TEST_F(GameManagerTest, TheLampIsLitThroughTheNightAndTheDawn) {
  start();
  manager()._jobLightMayak = true;
  // With time stopped the frames still update the lamp, while TimeOfDay stays exactly at the value
  // under test.
  engine.setTimeScale(0.0f);
  // Both edges belong to the lit side: 0.1 and 0.5 are lit, 0.1001 and 0.49 are dark. The step
  // from 0.75 to 0.0 passes the start of a day without a change.
  for (LampCase c : {LampCase{0.1f, true}, LampCase{0.2f, false}, LampCase{0.49f, false}, LampCase{0.5f, true},
                     LampCase{0.75f, true}, LampCase{0.0f, true}, LampCase{0.1001f, false}}) {
    manager().TimeOfDay = c.timeOfDay;
    frames(1);
    EXPECT_EQ(shown("/Lamp"), c.lit) << "at " << c.timeOfDay;
  }
}

// With _jobLightMayak left as it starts, neither state is corrected: the lamp stays off at 0.75,
// where a following lamp is lit, and stays on at 0.3, where it would be dark.
TEST_F(GameManagerTest, ALampNotFollowingTheDayIsLeftAlone) {
  start();
  engine.setTimeScale(0.0f);
  manager().TimeOfDay = 0.75f;
  frames(1);
  EXPECT_FALSE(shown("/Lamp"));
  object("/Lamp").setActive(true);
  manager().TimeOfDay = 0.3f;
  frames(1);
  EXPECT_TRUE(shown("/Lamp"));
}

TEST_F(GameManagerTest, TheSunTurnsWithTheDay) {
  start();
  engine.setTimeScale(0.0f);
  struct Case {
    float timeOfDay;
    Vector3 shines;  // the sun's forward axis
  };
  // The sun makes one turn a day around the x axis, 90 degrees in each quarter, so its forward
  // axis is (0, -sin, -cos) of the angle. At 0.25 it shines straight down, at 0.75 straight up.
  for (Case c : {Case{0.0f, {0, 0, -1}}, Case{0.25f, {0, -1, 0}}, Case{0.5f, {0, 0, 1}}, Case{0.75f, {0, 1, 0}}}) {
    manager().TimeOfDay = c.timeOfDay;
    frames(1);
    Vector3 forward = object("/Sun").transform().forward();
    EXPECT_NEAR(forward.x, c.shines.x, 1e-5f) << c.timeOfDay;
    EXPECT_NEAR(forward.y, c.shines.y, 1e-5f) << c.timeOfDay;
    EXPECT_NEAR(forward.z, c.shines.z, 1e-5f) << c.timeOfDay;
  }
}

TEST_F(GameManagerTest, LevelStartRunsTimeHidesThePanelsAndFillsTheTexts) {
  Languages::current().menuLavel[3] = "Paused";
  Languages::current().menuLavel[11] = "Clear the port site";
  Languages::current().menuLavelOstrovBildung[2] = "Produces daily";
  // Stopping the clock before the load shows that the level itself sets the scale back to 1.
  engine.setTimeScale(0.0f);
  start();
  EXPECT_EQ(engine.timeScale(), 1.0f);
  for (const char* hidden : {"/Screen/FindResource", "/Screen/PausePanel", "/Screen/FindResource/FermImg",
                             "/Screen/FindResource/QuarryImg", "/Screen/FindResource/MineImg",
                             "/Screen/FindResource/GoldImg"}) {
    // activeSelf() reads the object's own flag. shown() would be false for the four pictures
    // anyway once their parent panel is hidden.
    EXPECT_FALSE(object(hidden).activeSelf()) << hidden;
  }
  EXPECT_TRUE(shown("/Screen/FindWreckage")) << "the wreck panel is left as the scene has it";
  EXPECT_EQ(text("/Screen/PauseText"), "Paused");
  EXPECT_EQ(text("/Screen/PortText"), "Clear the port site");
  EXPECT_EQ(text("/Screen/MineCaption"), "Produces daily");
}

TEST_F(GameManagerTest, EnemyCountHasNoBounds) {
  start();
  GameManager& level = manager();
  EXPECT_EQ(level.curEnemyShip, 4);
  EXPECT_EQ(level.maxEnemyShip, 8);
  // Six losses take the count from 4 to -2, and two arrivals bring it to 0. A clamp at zero would
  // end at 2 instead.
  for (int i = 0; i < 6; ++i) level.MinusEnemyShip();
  EXPECT_EQ(level.curEnemyShip, -2);
  level.PlusEnemyShip();
  level.PlusEnemyShip();
  EXPECT_EQ(level.curEnemyShip, 0);
}

TEST_F(GameManagerTest, QuitWritesTheCurrentRecordUnchanged) {
  PlResObj profile;
  profile.plObjResGold = 42;
  start(profile);
  Profile::LoadProfile();
  manager().QuitFromLavel();
  EXPECT_EQ(stored(), profile);
}

TEST_F(GameManagerTest, TheInstanceIsFoundOnceAndAMissingOneIsLogged) {
  start();
  EXPECT_EQ(GameManager::instance(scene()), &manager());
  EXPECT_EQ(engine.log().errorCount(), 0u);
  // With the scene gone the lookup gives null and adds one error to a log that held none before.
  engine.unloadScene();
  EXPECT_EQ(GameManager::instance(scene()), nullptr);
  EXPECT_TRUE(engine.log().contains("Can't find GameManager!"));
  EXPECT_EQ(engine.log().errorCount(), 1u);
}

}  // namespace
}  // namespace bs::test

namespace bs::test {
namespace {

// A day of no length would stop the clock for good (0) or run it backwards or to NaN.
TEST_F(GameManagerTest, ADayOfNoLengthFailsTheLoadNamingTheField) {
  for (const char* duration : {"0", "-600", "-0.5"}) {
    writeScene("bad", std::string(R"({"name": "Bad day", "objects": [{"name": "Level", "components": [
        {"type": "GameManager", "DayDuration": )") + duration + "}]}]}");
    // Called on the engine directly, since load() would fail the test on the very error expected
    // here. A value in the result means that the load failed.
    auto failure = engine.loadSceneNow("bad");
    ASSERT_TRUE(failure) << duration;
    EXPECT_NE(failure->find("assets/scenes/bad.json"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("DayDuration: " + std::string(duration) + " is out of range: expected above 0 s"),
              std::string::npos)
        << *failure;
  }
  writeScene("good", R"({"name": "Short day", "objects": [{"name": "Level", "components": [
      {"type": "GameManager", "DayDuration": 0.5}]}]})");
  // Half a second is accepted: the limit lies at 0, not at a whole second.
  EXPECT_FALSE(engine.loadSceneNow("good"));
}

}  // namespace
}  // namespace bs::test
