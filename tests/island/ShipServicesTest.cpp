/*
 * Plays level 1 through its controls and checks repair, game over, leaving the level, the pause
 * and the advert videos. Each test stores a record, starts the level from it, presses buttons or
 * moves ships, lets simulated time run, and then compares the labels on screen with the record as
 * saved. Several tests loop over cases on one fixture and start the level anew for each, so
 * nothing but the stored record carries a case's conditions. The engine's time scale is central:
 * game over and pause both set it to zero, and the tests check what that stops and what can set it
 * going again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/viewReclama.h"
#include "enemy/AttackNPCGunLeft.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "escort/EscortFixture.h"
#include "escort/StateUnitAtack.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "island/Port.h"
#include "level/GameManager.h"
#include "localization/GameTexts.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentBackend.h"
#include "platform/services/AdvertService.h"
#include "platform/services/FailingAdverts.h"
#include "platform/services/HouseAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"
#include "shared/Tags.h"

namespace bs::test {
namespace {

// Level 1 for the island's services to the player's ship: repair, game over, the pause,
// leaving the level and the rewarded video, with ships sailing, an advert provider and a
// silent sound service as the game has them.
class ShipServicesTest : public EscortFixture {
 protected:
  // The sound service is complete but plays through a silent backend, so sources report that they
  // are playing without an audio device. It is handed to the engine before any test loads a scene.
  ShipServicesTest() : audio(engine.log(), std::make_unique<SilentBackend>()) {
    audio.loadClips(1, nullptr);
    engine.services().audio = &audio;
    useAdverts("house");
  }
  // The scene is unloaded while the sound service is still there for its sources. The engine's
  // pointer is then cleared, because the service, a member of this class, is destroyed before the
  // base fixture and its engine.
  ~ShipServicesTest() override {
    engine.unloadScene();
    engine.services().audio = nullptr;
  }
  MovePlayerController& helm() { return component<MovePlayerController>("/Player"); }
  std::string text(const std::string& path) { return component<Label>(path).text; }
  // Reads one figure of the game over panel, such as "Days", as the text shown.
  std::string panel(const char* figure) {
    return text(std::string("/Screen/GameOverPanel/Figures/") + figure + "/Value");
  }
  // Shows the video from the island menu's button, watches it for that long and closes it.
  void watchVideo(float seconds) {
    run(HouseAdverts::kLoadSeconds + 0.1);
    island().OpenMenuOstrov();
    press(std::string(kMenu) + "/Panel/WatchVideo");
    run(seconds);
    adverts->closeOnScreen();
    frames(1);
  }

  AudioService audio;
};

TEST_F(ShipServicesTest, RepairBuysFiveHitPointsForATimberAndIsSavedWhateverTheOutcome) {
  struct Case {
    float health;
    int timber;
    float healthAfter;
    int timberAfter;
    const char* notice;  // shown instead of a repair, or null
  };
  // Repair is open below 100 and adds a full five points without a cap, so 97 becomes 102. From
  // 100 upwards it is refused and the timber kept. With no timber at 40 the other notice appears
  // instead.
  const Case cases[] = {
      {30.0f, 4, 35.0f, 3, nullptr},      {97.0f, 2, 102.0f, 1, nullptr},    {100.0f, 2, 100.0f, 2, "NoRepair"},
      {102.0f, 2, 102.0f, 2, "NoRepair"}, {40.0f, 0, 40.0f, 0, "NotEnough"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << " with " << c.timber << " timber");
    PlResObj record = levelOne();
    record.plObjResSamwill = c.timber;
    start(record);
    helm().healthcheckCurrent = c.health;
    // A stored record with fields missing: the repair's save writes it whole in every case.
    preferences->setText(std::string(Profile::kKey), R"({"plObjResSamwill":)" + std::to_string(c.timber) +
                                                         R"(,"plObjGameLavelCur":1,"plControlSpeed":10})");
    press("/Screen/Controls/Repair");
    EXPECT_FLOAT_EQ(helm().healthcheckCurrent, c.healthAfter);
    EXPECT_EQ(stored().plObjResSamwill, c.timberAfter);
    // The text written above lacks this key, so finding it proves that the record was written
    // again, even where the repair was refused.
    EXPECT_NE(storedText().find("plObjResGold"), std::string::npos) << "saved";
    for (const char* notice : {"NoRepair", "NotEnough"}) {
      // At most one of the two notices may be up, and neither after a successful repair.
      bool expected = c.notice && std::string(c.notice) == notice;
      EXPECT_EQ(shown(std::string("/Screen/IslandNotices/") + notice), expected) << notice;
    }
    // The labels are compared only where a repair took place.
    if (c.notice) continue;
    EXPECT_EQ(text("/Screen/Health/Text"), c.healthAfter == 35.0f ? "35" : "102");
    const Slider& bar = component<Slider>("/Screen/Health/Bar");
    // The bar cannot go past its maximum, so at 102 points it is expected to stand at its end
    // while the text gives the true number.
    EXPECT_FLOAT_EQ(bar.value, std::min(c.healthAfter, bar.maxValue)) << "the bar holds at its end";
    EXPECT_EQ(text("/Screen/TopBar/SamwillCount"), std::to_string(c.timberAfter));
  }
  // At 97 the first repair gives 102 and the next is refused.
  press("/Screen/IslandNotices/NotEnough/Box/OK");
  helm().healthcheckCurrent = 97.0f;
  PlResObj more = stored();
  more.plObjResSamwill = 5;
  store(more);
  press("/Screen/Controls/Repair");
  press("/Screen/Controls/Repair");
  EXPECT_FLOAT_EQ(helm().healthcheckCurrent, 102.0f);
  EXPECT_TRUE(shown("/Screen/IslandNotices/NoRepair"));
  // Two presses with five timbers leave four: the refused one costs nothing.
  EXPECT_EQ(stored().plObjResSamwill, 4);
}

TEST_F(ShipServicesTest, TheGameOverPanelNamesTheCauseAndThisVisitsFiguresAndNothingBringsTimeBack) {
  // The three ways a visit can end, each with its own text on the panel.
  enum class End { Aground, Gunfire, OutOfSea };
  struct Case {
    const char* cause;  // its text's key
    End end;
    bool sunk;
  };
  // Leaving the sea ends the game without sinking the ship, so that case expects no death to be
  // added.
  for (Case c : {Case{"gameOver.aground", End::Aground, true}, Case{"gameOver.gunfire", End::Gunfire, true},
                 Case{"gameOver.outOfSea", End::OutOfSea, false}}) {
    SCOPED_TRACE(c.cause);
    useBattleSea();  // the visit's figures count an enemy sunk: the battle sea's first
    PlResObj record = levelOne();
    // The totals start above zero and differ from one another, so a panel showing 1 must be
    // counting this visit. A panel showing totals would read 41 days or 8 ships sunk.
    record.plSumDayAll = 40;
    record.plSumEnemyDie = 7;
    record.plWreckAmbush = 3;
    record.plSumPlayerDie = 2;
    start(record);
    // A day completes, an enemy ship sinks and a wreck is taken on this visit.
    level().TimeOfDay = 0.999f;
    run(1.5);
    component<StateNPCAtackPlayer>("/Enemy1").TakeDamage(1000.0f);
    // This position is on a wreck, as the open wreckage menu confirms three frames later.
    place("/Player", {190, 0, 20});
    frames(3);
    ASSERT_TRUE(level()._openMenuFindWreckage);
    level().CloseMenuFindResourseWreckage();
    // Time must be running again after the menu, or the endings below would not play out.
    ASSERT_EQ(engine.timeScale(), 1.0f);

    if (c.end == End::Aground) {
      helm().TakeDamagePlayerCol(300.0f);
    } else if (c.end == End::Gunfire) {
      // A hazard's graze first: what sinks the ship is the gunfire after it.
      helm().TakeDamagePlayerCol(20.0f);
      // A bare object with the ammunition tag is enough to stand for a cannonball. It strikes
      // until the ship sinks, so the test does not depend on the damage of one hit.
      SceneObject& ball = scene().createObject("Ball");
      ball.setTag(std::string(Tags::kAmm));
      while (!helm().sunk()) helm().onCollisionEnter(ball);
    } else {
      place("/Player", {0, 0, 560});
      // The boundary is checked at intervals rather than on each frame, so a little over a second
      // is allowed for it.
      run(1.1);
    }
    ASSERT_TRUE(shown("/Screen/GameOverPanel"));
    EXPECT_EQ(text("/Screen/GameOverPanel/Cause"), GameTexts::current().get(c.cause));
    EXPECT_EQ(panel("Days"), "1");
    EXPECT_EQ(panel("Sunk"), "1");
    EXPECT_EQ(panel("Wrecks"), "1");
    PlResObj after = stored();
    EXPECT_EQ(after.plSumPlayerDie, c.sunk ? 3 : 2) << "a sinking counts one death, leaving the sea none";
    // The day itself is saved in the total, 40 + 1, though the panel's figures for the visit are
    // not.
    EXPECT_EQ(after.plSumDayAll, 41);
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_FALSE(shown("/Screen/Controls"));
    EXPECT_FALSE(shown("/Screen/Controls/PauseButton")) << "the pause control goes with the ship's controls";

    // Nothing brings time back: not the pause's resume, not the island menu or its key.
    island().OffPanelPauseGame();
    EXPECT_FALSE(component<Button>("/Screen/IslandMenu/OpenButton").clickable);
    // The button is forced back into view so that the key is refused because the game is over, and
    // not because its button is hidden.
    object("/Screen/IslandMenu/OpenButton").setActive(true);
    tap("IslandMenu");
    EXPECT_FALSE(shown(kMenu));
    EXPECT_EQ(engine.timeScale(), 0.0f);
    island().GameOver();  // a second report changes nothing on the panel
    EXPECT_EQ(text("/Screen/GameOverPanel/Cause"), GameTexts::current().get(c.cause));
    // Compares the whole record, so a second count of the death or of any figure would be noticed.
    EXPECT_EQ(stored(), after) << "the figures are not saved";
  }
}

TEST_F(ShipServicesTest, LeavingALevelInProgressKeepsItsBuildingsAndAWonLevelKeepsItsSnapshot) {
  // The snapshot column is what the market's stored copy must be after leaving: 1 is copied from
  // the building's flag, 0 is the old value kept.
  struct Case {
    const char* what;
    int won;
    int marketSnapshotAfter;
  };
  for (Case c : {Case{"begun, not won", 0, 1}, Case{"won", 1, 0}}) {
    SCOPED_TRACE(c.what);
    // Two buildings stand from the start. The market is added by hand below.
    PlResObj record = levelOne(0, 2);
    record.plObjGameLavel = c.won;
    start(record);
    // Raised with no snapshot of its own (every raise keeps one now): only the exit copies it.
    PlResObj raised = stored();
    // The flag and the snapshot are made to differ on purpose. If they were equal, a copy at the
    // exit could not be told from no copy.
    raised.plObjBildungMarket = 1;
    raised.plObjBildungMarketLavel = 0;
    store(raised);
    press("/Screen/Controls/PauseButton");
    press("/Screen/PausePanel/Exit");
    EXPECT_FALSE(shown("/Music"));
    PlResObj after = stored();
    EXPECT_EQ(after.plObjBildungMarketLavel, c.marketSnapshotAfter);
    for (int index = 0; index < BuildingList::kCount; ++index) {
      const Building& building = BuildingList::at(index);
      // Both fields are reached through pointers to members. After a won level each snapshot must
      // be what it was before the exit, and otherwise it must equal the building's flag.
      int expected = c.won ? raised.*building.snapshot : after.*building.flag;
      EXPECT_EQ(after.*building.snapshot, expected) << building.name;
    }
    frames(1);
    EXPECT_EQ(scene().number(), 1);
  }
}

TEST_F(ShipServicesTest, TheExitShowsTheInterstitialOnceItHasLoadedAndNeverWaitsForIt) {
  // The same exit is taken twice, first before the advert has had time to load and then after. The
  // level select must appear one frame later both times.
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "not loaded yet");
    start(levelOne());
    if (loaded) run(HouseAdverts::kLoadSeconds + 0.1);
    island().PanelExitMenu();
    frames(1);
    EXPECT_EQ(scene().number(), 1);
    // An advert is on the screen exactly when it had loaded.
    EXPECT_EQ(adverts->onScreen() != nullptr, loaded);
    if (loaded) {
      EXPECT_EQ(adverts->onScreen()->kind, AdvertKind::Interstitial);
    }
    // An interstitial can be closed only after this time, and it has to be gone before the next
    // start.
    run(HouseAdverts::kSkippableAfter);
    adverts->closeOnScreen();
    frames(1);
  }
}

TEST_F(ShipServicesTest, PauseFreezesShipsGunsClocksTheSpawnerAndTheBoundaryWhileTheMusicPlaysOn) {
  useBattleSea();  // what pause freezes includes an enemy ship's guns: the battle sea's first
  // Buildings are counted in list order, so the index of the port plus one makes the port the last
  // one standing. The escort below belongs to it.
  PlResObj record = levelOne(0, BuildingList::kPort + 1);
  record.plFlagShipUnitDie = 1;
  // On patrol the escort moves by itself, which gives the pause something to hold still.
  record.plSumShipUnitRegim = Port::kPatrol;
  start(record);
  press("/Screen/Controls/Helm/Ahead");
  component<AttackNPCGunLeft>("/Enemy1/leftGuns/GunMid").fireRateNPCGL = 10.0f;
  // Three seconds of sailing first, so that ships, guns and the clock are all in motion when the
  // pause comes.
  run(3);
  press("/Screen/Controls/PauseButton");
  ASSERT_TRUE(shown("/Screen/PausePanel"));
  ASSERT_EQ(engine.timeScale(), 0.0f);
  auto where = [&](const char* path) { return object(path).transform().position(); };
  // Taken after the pause has begun, so any later difference is movement during the pause.
  Vector3 player = where("/Player"), enemy = where("/Enemy1"), escort = where("/ShipUnit1");
  float gun = component<AttackNPCGunLeft>("/Enemy1/leftGuns/GunMid").fireRateNPCGL;
  float day = level().TimeOfDay;
  double time = engine.time().sinceStart;
  int enemies = level().curEnemyShip;
  run(1);
  // Checked after one second, before the long wait.
  EXPECT_TRUE(component<AudioSource>("/Music").isPlaying()) << "the music plays its clip on";
  place("/Player", {0, 0, 600});  // beyond the sea: no check comes while paused
  // Long enough that a spawner, a gun or a day that still ran would show it.
  run(200);
  EXPECT_EQ(where("/Enemy1"), enemy);
  EXPECT_EQ(where("/ShipUnit1"), escort);
  EXPECT_EQ(component<AttackNPCGunLeft>("/Enemy1/leftGuns/GunMid").fireRateNPCGL, gun);
  EXPECT_EQ(level().TimeOfDay, day);
  EXPECT_EQ(engine.time().sinceStart, time);
  EXPECT_EQ(level().curEnemyShip, enemies) << "the spawner waits";
  EXPECT_FALSE(shown("/Screen/GameOverPanel"));

  // The ship goes back inside the sea before time resumes, or the first boundary check would end
  // the game.
  place("/Player", player);
  press("/Screen/PausePanel/Resume");
  EXPECT_EQ(engine.timeScale(), 1.0f);
  EXPECT_FALSE(shown("/Screen/PausePanel"));
  run(2);
  // The order to sail ahead was given before the pause and still holds, so the ship moves without
  // a new press.
  EXPECT_GT(Vector3::distance(where("/Player"), player), 0.5f);
  EXPECT_NE(where("/Enemy1"), enemy);
  EXPECT_GT(level().TimeOfDay, day);
}

TEST_F(ShipServicesTest, TheIslandsVideoWatchedToItsEndAddsThreeOfEachResourceOnce) {
  start(levelOne(10));
  EXPECT_FALSE(component<Button>(std::string(kMenu) + "/Panel/WatchVideo").dimmed);
  watchVideo(HouseAdverts::kRewardedSeconds + 0.5f);
  PlResObj after = stored();
  // Each resource starts at 10 and must end at 13, not the gold alone.
  for (Resource resource : Resources::kAll) {
    EXPECT_EQ(Resources::stockIn(after, resource), 13) << Resources::name(resource);
  }
  EXPECT_EQ(text("/Screen/TopBar/QuarryCount"), "13");
  EXPECT_TRUE(engine.log().contains("HandleRewardedAdClosed event received"));
  // The only request of the visit has been shown: the button looks used and does nothing more.
  EXPECT_TRUE(component<Button>(std::string(kMenu) + "/Panel/WatchVideo").dimmed);
  // A second press on the used button must neither open an advert nor pay again.
  press(std::string(kMenu) + "/Panel/WatchVideo");
  frames(2);
  EXPECT_EQ(adverts->onScreen(), nullptr);
  EXPECT_EQ(stored().plObjResGold, 13);
}

TEST_F(ShipServicesTest, ASkippedVideoPaysNothingAndAFailedOneOnlyWritesItsLine) {
  start(levelOne(10));
  // Long enough to be allowed to close the video but short of the reward.
  watchVideo(HouseAdverts::kSkippableAfter + 0.5f);
  EXPECT_EQ(stored().plObjResGold, 10);

  // A video that cannot show (another advert holds the screen) only writes its line.
  start(levelOne(10));
  run(HouseAdverts::kLoadSeconds + 0.1);
  // The interstitial takes the screen first, so the video asked for next has to fail.
  component<viewReclama>("/Adverts").ShowInterstitialAd();
  island().ShowVideoAd();
  frames(2);
  EXPECT_TRUE(engine.log().contains(
      "HandleRewardedAdFailedToShow event received with message: another advert is on the screen"));
  // The failed request must leave the advert that was already showing in place.
  EXPECT_EQ(adverts->onScreen()->kind, AdvertKind::Interstitial);
  EXPECT_EQ(stored().plObjResGold, 10);

  // From here the provider refuses to load, so the level is started again for its requests to go
  // to the new one.
  useAdverts("fail");
  start(levelOne(10));
  // The failure is reported within the following frames, not during the load.
  frames(2);
  EXPECT_TRUE(engine.log().contains(std::string("HandleRewardedAdFailedToLoad event received with message: ") +
                                    FailingAdverts::kLoadFailure));
  island().ShowVideoAd();
  frames(2);
  EXPECT_EQ(stored().plObjResGold, 10);
  island().PanelExitMenu();
  frames(1);
  EXPECT_EQ(scene().number(), 1) << "the exit goes on without an advert";
}

}  // namespace
}  // namespace bs::test
