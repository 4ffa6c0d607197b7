/*
 * Sails ships into the trigger zones of a full level and checks what each zone changes: the find
 * flags and panels, the stored wreck count, the reported score, the ambush ships and game time. A
 * pickup stops time, and the helper that sails a ship uses that as its signal to stop. Some tests
 * therefore run one more frame before they look for an opened panel or a removed object. The last
 * test leaves the sea alone and drives a panel toggle directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "island/InterfaceOstrov.h"
#include "island/IslandFixture.h"
#include "level/GameManager.h"
#include "platform/services/LeaderboardReport.h"
#include "player/MovePlayerController.h"
#include "zones/ChangeResourceHeath.h"

namespace bs::test {
namespace {

// Takes the wreck scores; signed in or not as the test says.
class FakeLeaderboard : public LeaderboardReport {
 public:
  bool in = true;
  std::vector<long long> scores;
  std::vector<ScoreKind> kinds;
  bool signedIn() const override { return in; }
  void reportScore(long long score, const std::string&, ScoreKind kind) override {
    scores.push_back(score);
    kinds.push_back(kind);
  }
};

// The trigger zones of the battle sea: ships sail into them under their own helm. The battle
// sea and not the tiny level, since the zones tried are its wrecks, ambushes and resource spots.
class ZonesTest : public IslandFixture {
 protected:
  // The stored count starts at 2, so the next wreck is the third. The board is handed over after
  // start, because level() is the manager of the level that start loads; a test that starts again
  // hands it over again.
  ZonesTest() {
    useBattleSea();
    PlResObj record = levelOne();
    record.plWreckAmbush = 2;
    start(record);
    level().useLeaderboard(&board);
  }
  MovePlayerController& helm() { return component<MovePlayerController>("/Player"); }
  // Puts the player's ship `behind` units south of a point, bow north, and sails ahead until
  // time stops or the seconds run out.
  void sailInto(Vector3 target, float behind = 14.0f, double seconds = 12.0) {
    // Heading 0 points along +z, which is why the start lies on the -z side of the target. For
    // {190, 0, 20} and the default 14 units the ship starts at z = 6.
    helm().xRotation = 0.0f;
    place("/Player", target - Vector3{0, 0, behind});
    helm().clickForvardOn();
    // At most 720 frames by default. Running out of time is no failure here, so the caller has to
    // check the time scale itself.
    for (int frame = 0; frame < seconds * 60 && engine.timeScale() > 0.0f; ++frame) frames(1);
  }
  bool exists(const std::string& path) { return scene().findPath(path) != nullptr; }

  FakeLeaderboard board;
};

TEST_F(ZonesTest, TheShipOrTheEscortSailingIntoAResourceSpotOpensTheFind) {
  for (const char* tag : {"Player", "Unit"}) {
    SCOPED_TRACE(tag);
    // A fresh level for each tag, because the first pass removes the spot and leaves time stopped.
    start(levelOne());
    // The same ship sails both times and only its tag changes, so the tag alone decides whether
    // the pickup counts.
    object("/Player").setTag(tag);
    sailInto({-170, 0, -30});
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_TRUE(level()._openMenuFindResource);
    frames(1);
    EXPECT_FALSE(exists("/ResourceSpot1")) << "the spot is taken away";
    EXPECT_TRUE(shown("/Screen/FindResource"));
    EXPECT_FALSE(level()._openMenuFindWreckage);
  }
}

TEST_F(ZonesTest, AWreckCountsReportsTheCountBeforeItAndSpringsItsAmbush) {
  for (const char* tag : {"Player", "Unit"}) {
    SCOPED_TRACE(tag);
    PlResObj record = levelOne();
    record.plWreckAmbush = 2;
    start(record);
    level().useLeaderboard(&board);
    // The board belongs to the fixture and keeps its entries when the level restarts.
    board.scores.clear();
    board.kinds.clear();
    object("/Player").setTag(tag);
    // Both counts are taken before the pickup, so the checks below measure just the two ships the
    // ambush adds.
    int enemies = level().curEnemyShip;
    std::size_t afloat = scene().findAllWithTag("Enemy").size();
    EXPECT_FALSE(shown("/Wreck1Ambush1"));
    sailInto({190, 0, 20});
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_TRUE(level()._openMenuFindWreckage);
    EXPECT_EQ(stored().plWreckAmbush, 3);
    EXPECT_EQ(board.scores, (std::vector<long long>{2})) << "the third wreck reports 2";
    EXPECT_EQ(board.kinds, (std::vector<ScoreKind>{ScoreKind::Wrecks}));
    EXPECT_TRUE(shown("/Wreck1Ambush1"));
    EXPECT_TRUE(shown("/Wreck1Ambush2"));
    EXPECT_FALSE(shown("/Wreck2Ambush1")) << "another wreck's ambush waits";
    EXPECT_EQ(level().curEnemyShip, enemies + 2);
    EXPECT_EQ(scene().findAllWithTag("Enemy").size(), afloat + 2);
    frames(1);
    EXPECT_FALSE(exists("/Wreck1"));
    EXPECT_TRUE(shown("/Screen/FindWreckage"));
  }
}

TEST_F(ZonesTest, SignedOutAWreckStillCountsFreezesAndSpringsItsAmbush) {
  // The board is already attached, but signedIn() reads this flag at the time of the call.
  board.in = false;
  sailInto({190, 0, 20});
  EXPECT_TRUE(board.scores.empty());
  EXPECT_EQ(stored().plWreckAmbush, 3);
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_TRUE(shown("/Wreck1Ambush2"));
}

TEST_F(ZonesTest, AnEnemyShipPicksNothingUp) {
  place("/Enemy1", {-170, 0, -30});
  place("/Enemy2", {190, 0, 20});
  run(1.0);
  EXPECT_EQ(engine.timeScale(), 1.0f);
  EXPECT_TRUE(exists("/ResourceSpot1"));
  EXPECT_TRUE(exists("/Wreck1"));
  EXPECT_FALSE(level()._openMenuFindResource || level()._openMenuFindWreckage);
  // Still the 2 stored by the constructor: the enemy on the wreck did not count it.
  EXPECT_EQ(stored().plWreckAmbush, 2);
}

TEST_F(ZonesTest, NoStepRunsAfterThePickupInAFastForwardFrame) {
  // The ship already overlaps the spot and sails at full speed; one frame owes 8 steps.
  place("/Player", {-170, 0, -30});
  helm().clickForvardOn();
  // Starting at full speed makes the distance of a single step exact, with no acceleration in it.
  helm().curSpeedShip = helm().speedShip;
  long long steps = engine.time().fixedStepCount;
  float z = object("/Player").transform().position().z;
  // 0.16 s at 0.02 s a step owes 8 steps. The first one picks up the find and stops time, and the
  // other seven must be dropped.
  engine.frame(0.16f);
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_EQ(engine.time().fixedStepCount - steps, 1);
  EXPECT_NEAR(object("/Player").transform().position().z - z, helm().speedShip * 0.02f, 1e-4f)
      << "the ship moved through the picking step only";
}

TEST_F(ZonesTest, TheIslandApproachOffersTheMenuToThePlayersShipOnly) {
  const std::string button = "/Screen/IslandMenu/OpenButton";
  EXPECT_FALSE(shown(button));
  place("/Enemy1", {-60, 0, -60});
  frames(3);
  EXPECT_FALSE(shown(button));
  place("/Player", {-70, 0, -70});
  frames(3);
  EXPECT_TRUE(shown(button));
  press(button);
  EXPECT_TRUE(shown(kMenu));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  press(std::string(kMenu) + "/Panel/Close");
  // The open menu had stopped time, so it is closed before the ship leaves the approach and the
  // button is expected to go.
  place("/Player", {-110, 0, -95});
  frames(3);
  EXPECT_FALSE(shown(button));
}

TEST_F(ZonesTest, ThePanelToggleFlipsBothPanels) {
  SceneObject& holder = scene().createObject("Toggle");
  ChangeResourceHeath& toggle = holder.addComponent<ChangeResourceHeath>();
  toggle.PlResource = object("/Screen/TopBar").handle();
  toggle.PlHealth = object("/Screen/Health").handle();
  // The panels start in opposite states, top bar shown and health hidden, so each call swaps them
  // and two calls restore the start.
  object("/Screen/Health").setActive(false);
  toggle.ChangeParanRersource();
  EXPECT_FALSE(shown("/Screen/TopBar"));
  EXPECT_TRUE(shown("/Screen/Health"));
  toggle.ChangeParanRersource();
  EXPECT_TRUE(shown("/Screen/TopBar"));
  EXPECT_FALSE(shown("/Screen/Health"));
}

}  // namespace
}  // namespace bs::test
