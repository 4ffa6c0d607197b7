/*
 * Plays the first level from its own scene and checks that ship, guns, hazards, sea edge and
 * screen panels work together. Each test starts from a freshly loaded level with a stored crew of
 * known gold and day. It then acts by key, by screen button or by moving the ship outright, lets
 * frames or seconds pass where the level needs time to respond, and reads the result from
 * component fields, labels, panels, the time scale or the stored profile. Objects are found by
 * scene path, so renaming one in the scene breaks the tests that use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "enemy/StateNPCAtackPlayer.h"
#include "island/InterfaceOstrov.h"
#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/artkit/ArtKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "player/Boundary.h"
#include "player/BroadsideGun.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "player/PlayerFixture.h"
#include "profile/Profile.h"
#include "shared/Tags.h"
#include "zones/FindPickup.h"

namespace bs::test {
namespace {

// The first level as the game ships it, stepped headless: these tests are of level 1's own
// content (its shoals, rocks, start and sea), so they load it.
class Level1SceneTest : public LevelFixture {
 protected:
  // The crew is stored before the load because the level takes its day and stocks from it. The 12
  // gold and day 4 are looked for again on the labels.
  Level1SceneTest() {
    useRepositoryAssets();
    PlResObj crew = firstCrew();
    crew.plObjResGold = 12;
    crew.plSumDay = 4;
    store(crew);
    load("2");
  }
  MovePlayerController& helm() { return component<MovePlayerController>("/Player"); }
  FirePlayerGunsController& panel() { return component<FirePlayerGunsController>("/Player"); }
  void press(const std::string& path) { ASSERT_TRUE(component<Button>(path).press()) << path; }
  // Moves the ship in one jump, touching nothing on the way. Let a few frames run afterwards, so
  // that sensors and triggers see the new position.
  void place(Vector3 at) { object("/Player").transform().setPosition(at); }
  SceneObject* lastBall(const std::string& group) {
    SceneObject* newest = nullptr;
    // Guns are visited in child order and a later one replaces an earlier one, so the result is
    // the ball of the last gun that has one, whatever the times of the shots. It is null while no
    // gun of the group has a ball.
    for (const auto& gun : object("/Player/Broadsides/" + group).children()) {
      if (SceneObject* ball = gun->getComponent<BroadsideGun>()->lastBall()) newest = ball;
    }
    return newest;
  }
};

TEST_F(Level1SceneTest, TheLevelStartsWithTheStoredDayAndStocksOnScreen) {
  EXPECT_EQ(component<Label>("/Screen/TopBar/GoldCount").text, "12");
  EXPECT_EQ(component<Label>("/Screen/TopBar/DayCount").text, "4");
  EXPECT_EQ(component<Label>("/Screen/Health/Text").text, "100");
  EXPECT_FALSE(shown("/Screen/CollisionDetect"));
  EXPECT_FALSE(shown("/Screen/FindResource"));
  EXPECT_FALSE(shown("/Screen/GameOverPanel"));
  EXPECT_EQ(engine.timeScale(), 1.0f);
  EXPECT_NE(scene().findWithTag(Tags::kMainCamera), nullptr);
  EXPECT_GE(scene().findAllWithTag(Tags::kGrund).size(), 5u);
}

// Sailing reads as sailing: at the first crew's top speed the hull passes its own length
// in a few seconds, and the camera shows the sea out to the attack points either side,
// where enemy ships come to fight.
TEST_F(Level1SceneTest, TheShipCrossesItsLengthInAFewSecondsAndAFightIsInView) {
  // The hull is built from the same mesh description that the ship's renderer holds, and its
  // length runs along z. Length over speed gives seconds: at a speed of 5, the hull would have to
  // be between 15 and 35 units long to pass.
  MeshResult hull = ArtKit::build(component<MeshRenderer>("/Player").mesh);
  ASSERT_TRUE(hull.ok());
  float seconds = hull.mesh.bounds.size().z / helm().speedShip;
  EXPECT_GT(seconds, 3.0f);
  EXPECT_LT(seconds, 7.0f);
  press("/Screen/Controls/Helm/Ahead");
  run(5.0);  // the camera settles behind the moving ship
  for (Vector2 window : {Vector2{1280, 720}, Vector2{1024, 768}}) {
    ViewProjection view = SceneRenderer::viewOf(scene(), window);
    for (const char* point : {"/Player/PosAtackEnemyP", "/Player/PosAtackEnemyZ"}) {
      auto seen = view.toWindow(object(point).transform().position(), window);
      ASSERT_TRUE(seen.has_value()) << point;
      EXPECT_GT(seen->pixel.x, 0.05f * window.x) << point << " at " << window.x << " wide";
      EXPECT_LT(seen->pixel.x, 0.95f * window.x) << point << " at " << window.x << " wide";
    }
  }
}

TEST_F(Level1SceneTest, KeysReachTheHelmAndTheGuns) {
  input.setHeld("Ahead", true);
  frames(1);
  input.setHeld("Ahead", false);
  EXPECT_TRUE(helm().isForwardOn);
  input.setHeld("Right", true);
  frames(1);
  EXPECT_TRUE(helm().isTernedRight);
  input.setHeld("Right", false);
  input.setHeld("Elevation3", true);
  input.setHeld("FireRight", true);
  frames(1);
  input.setHeld("Elevation3", false);
  input.setHeld("FireRight", false);
  EXPECT_TRUE(panel().isDistMax);
  EXPECT_TRUE(panel().clickFireRight);
  EXPECT_TRUE(helm()._canFireGunPlRight && helm().canFireGun);
  frames(30);
  SceneObject* ball = lastBall("rightGuns");
  ASSERT_NE(ball, nullptr);
  Vector3 velocity = ball->getComponent<Rigidbody>()->getVelocity();
  EXPECT_GT(velocity.y, 0.0f) << "the long preset raises the guns";
  // The ship has been told to turn, so its own right-hand side is used and not world x. The dot
  // product leaves out height and gives the speed across the ship: with the 40 units a second and
  // 5 degrees of BroadsideTest that is 40 * cos(5) = about 39.8, above the 35 asked for.
  Vector3 starboard = object("/Player").transform().rotation() * Vector3::right();
  EXPECT_GT(velocity.x * starboard.x + velocity.z * starboard.z, 35.0f) << "the right broadside fires to starboard";
  input.setHeld("FireRight", true);
  frames(1);
  EXPECT_TRUE(panel().clickFireOff) << "pressed again, the key ceases fire";
  EXPECT_FALSE(helm().canFireGun);
}

TEST_F(Level1SceneTest, EscapePausesAndResumes) {
  tap("Back");
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_TRUE(shown("/Screen/PausePanel"));
  // This tap arrives while the time scale is 0, so key handling must not depend on game time
  // passing.
  tap("Back");
  EXPECT_EQ(engine.timeScale(), 1.0f);
  EXPECT_FALSE(shown("/Screen/PausePanel"));
}

TEST_F(Level1SceneTest, ExitFromThePausePanelLeadsToTheLevelSelectWithTimeRunning) {
  press("/Screen/Controls/PauseButton");
  EXPECT_TRUE(shown("/Screen/PausePanel"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  press("/Screen/PausePanel/Exit");
  // The change of scene gets two frames to happen. Time must run again afterwards, or the level
  // select would start frozen.
  frames(2);
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(scene().number(), 1);
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

TEST_F(Level1SceneTest, EveryBallOfBothBroadsidesAtEveryElevationFliesClearOfTheHull) {
  // Every gun's next ball at each elevation, six frames after it left: still in flight at
  // launch speed, not stopped against the ship's own hull or a ball of the same broadside.
  // One broadside is manned at a time.
  for (const char* side : {"Left", "Right"}) {
    press(std::string("/Screen/Controls/Guns/Fire") + side);
    std::vector<SceneObject*> guns;
    std::string group = std::string("/Player/Broadsides/") + (side[0] == 'L' ? "leftGuns" : "rightGuns");
    for (const auto& gun : object(group).children()) guns.push_back(gun.get());
    for (const char* elevation : {"Elevation1", "Elevation2", "Elevation3"}) {
      press(std::string("/Screen/Controls/Guns/") + elevation);
      // Balls are destroyed while the loop runs. A handle to a destroyed ball turns false, where a
      // plain pointer would be left dangling.
      std::map<SceneObject*, Handle<SceneObject>> before, fresh;
      std::map<SceneObject*, int> age;
      // A ball already out when the elevation changes may have left at the old one, so it is noted
      // here and not taken for the gun's next.
      for (SceneObject* gun : guns) before[gun] = Handle<SceneObject>(gun->getComponent<BroadsideGun>()->lastBall());
      std::size_t checked = 0;
      for (int frame = 0; frame < 3000 && checked < guns.size(); ++frame) {
        frames(1);
        for (SceneObject* gun : guns) {
          SceneObject* ball = gun->getComponent<BroadsideGun>()->lastBall();
          if (!fresh[gun] && ball && !(Handle<SceneObject>(ball) == before[gun])) fresh[gun] = Handle<SceneObject>(ball);
          // The order of these tests matters: the age goes up only for a gun with a fresh ball
          // that is not yet checked. It is 1 in the frame the ball is first seen, the checks run
          // when it reaches 6, and -1 marks the gun as done.
          if (!fresh[gun] || age[gun] < 0 || ++age[gun] < 6) continue;
          SceneObject* flying = fresh[gun].get();
          std::string where = std::string(elevation) + " " + gun->parent()->name() + "/" + gun->name();
          ASSERT_NE(flying, nullptr) << where;
          EXPECT_TRUE(flying->activeSelf()) << where;
          EXPECT_GT(flying->getComponent<Rigidbody>()->getVelocity().length(), 35.0f) << where;
          age[gun] = -1;
          ++checked;
        }
      }
      // The loop also ends when its 3000 frames run out, so a gun that held its fire is caught
      // here.
      EXPECT_EQ(checked, guns.size()) << side << " " << elevation << ": some guns never fired";
    }
  }
}

// The marks on the sea show where each broadside's balls come down at the elevation in
// force: every ball of a broadside meets the water by a mark, short, middle and long.
TEST_F(Level1SceneTest, EveryBallComesDownByItsRangeMark) {
  // Enemy ships and their spawner are put away so that no ball ends on a hull instead of in the
  // sea.
  for (StateNPCAtackPlayer* enemy : scene().findComponents<StateNPCAtackPlayer>()) enemy->object().setActive(false);
  object("/EnemySpawner").setActive(false);
  auto marks = [&] {
    std::vector<Vector3> at;
    for (Canvas* canvas : scene().findComponents<Canvas>())
      if (canvas->object().name() == "RangeMark") at.push_back(canvas->object().transform().position());
    return at;
  };
  float previous = 0.0f;
  for (const char* elevation : {"Elevation1", "Elevation2", "Elevation3"}) {
    SCOPED_TRACE(elevation);
    press(std::string("/Screen/Controls/Guns/") + elevation);
    frames(1);
    std::map<SceneObject*, Handle<SceneObject>> before, flying;
    for (const auto& gun : object("/Player/Broadsides/rightGuns").children())
      before[gun.get()] = Handle<SceneObject>(gun->getComponent<BroadsideGun>()->lastBall());
    press("/Screen/Controls/Guns/FireRight");
    std::vector<Vector3> placed = marks();
    ASSERT_EQ(placed.size(), 8u);
    Vector3 ship = object("/Player").transform().position();
    float reach = 0.0f;
    // The reach is the level distance from the ship to its farthest mark. Each elevation must add
    // more than 4 units: after a reach of 30, the next has to pass 34.
    for (Vector3 mark : placed) reach = std::max(reach, std::hypot(mark.x - ship.x, mark.z - ship.z));
    EXPECT_GT(reach, previous + 4.0f) << "each elevation reaches farther";
    previous = reach;
    // Follow each gun's next ball to where it comes down.
    std::map<SceneObject*, Vector3> last;
    std::vector<Vector3> landed;
    for (int frame = 0; frame < 3000 && landed.size() < 4; ++frame) {
      frames(1);
      for (const auto& gun : object("/Player/Broadsides/rightGuns").children()) {
        SceneObject* ball = gun->getComponent<BroadsideGun>()->lastBall();
        // Each gun enters this map once, with its first new ball, so its later shots are ignored.
        if (!flying.count(gun.get()) && ball && !(Handle<SceneObject>(ball) == before[gun.get()]))
          flying[gun.get()] = Handle<SceneObject>(ball);
        if (!flying.count(gun.get())) continue;
        // The position is noted each frame while the ball flies; once the ball is gone or switched
        // off, the last one noted counts as the landing. That can be a frame's travel short, about
        // 0.67 units at 40 units a second and 60 frames a second, which the 1.5 allowed below
        // covers.
        if (SceneObject* still = flying[gun.get()].get(); still && still->activeSelf()) {
          last[gun.get()] = still->transform().position();
        } else if (last.count(gun.get())) {
          landed.push_back(last[gun.get()]);
          // Without this the same landing would be added again every frame, and one gun's ball
          // could fill the list of four.
          last.erase(gun.get());
        }
      }
    }
    ASSERT_EQ(landed.size(), 4u) << "a broadside of four";
    for (Vector3 down : landed) {
      float nearest = 1e9f;
      for (Vector3 mark : placed) nearest = std::min(nearest, std::hypot(mark.x - down.x, mark.z - down.z));
      EXPECT_LT(nearest, 1.5f) << "a ball came down at " << down.x << "," << down.z;
    }
    // The side is stood down so that the next turn can note the last balls before it mans the guns
    // again.
    press("/Screen/Controls/Guns/CeaseFire");
  }
}

TEST_F(Level1SceneTest, TheScreenButtonsSteerAndFire) {
  press("/Screen/Controls/Helm/Ahead");
  EXPECT_TRUE(helm().isForwardOn);
  press("/Screen/Controls/Helm/Left");
  EXPECT_TRUE(helm().isTernedLeft);
  press("/Screen/Controls/Helm/Left");
  EXPECT_FALSE(helm().isTernedLeft) << "a second tap centres the rudder";
  press("/Screen/Controls/Guns/Elevation2");
  EXPECT_TRUE(panel().isDistMin) << "the middle button's preset carries farther than the flat one";
  press("/Screen/Controls/Guns/FireLeft");
  EXPECT_TRUE(panel().clickFireLeft);
  EXPECT_TRUE(helm()._canFireGunPlLeft);
  EXPECT_TRUE(shown("/Screen/Controls/Guns/FireLeft/Manned"));
  frames(30);
  SceneObject* ball = lastBall("leftGuns");
  ASSERT_NE(ball, nullptr);
  // Read soon after the shot, because the climb is short: at the 40 units a second and 3 degrees
  // of BroadsideTest a ball rises at about 2.1, and gravity of 9.81 uses that up in about 0.2
  // seconds.
  EXPECT_GT(ball->getComponent<Rigidbody>()->getVelocity().y, 0.0f) << "the low preset raises the guns too";
  press("/Screen/Controls/Guns/CeaseFire");
  EXPECT_TRUE(panel().clickFireOff);
  EXPECT_FALSE(helm().canFireGun);
  EXPECT_FALSE(shown("/Player/Broadsides/leftGuns"));
}

TEST_F(Level1SceneTest, AShoalLightsTheIndicatorAndItsHazardSinksTheShip) {
  // The ship comes at Shoal1 from the south, bow north.
  helm().xRotation = 0.0f;
  Vector3 shoal = object("/Shoal1").transform().position();
  // Three distances south of the shoal's position are tried: at 22 the sensor reaches it, at 60 it
  // no longer does, and at 2 the ship is lost.
  place(shoal + Vector3{0, 0, -22});
  frames(3);
  EXPECT_TRUE(shown("/Screen/CollisionDetect")) << "the sensor ahead of the bow reaches the shoal";
  place(shoal + Vector3{0, 0, -60});
  frames(3);
  EXPECT_FALSE(shown("/Screen/CollisionDetect"));
  place(shoal + Vector3{0, 0, -2});
  frames(3);
  EXPECT_EQ(helm().healthcheckCurrent, 0.0f);
  EXPECT_EQ(stored().plSumPlayerDie, 1);
  EXPECT_TRUE(shown("/Screen/GameOverPanel"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
}

// The warning says in words what the ship is running into: coming at each kind of hazard
// from the south, the indicator lights with its name beside it.
TEST_F(Level1SceneTest, TheCollisionWarningNamesWhatLiesAhead) {
  struct Case {
    const char* hazard;
    const char* words;
  };
  // The finds are put away: sailing into one would open its panel and stop time.
  for (FindPickup* find : scene().findComponents<FindPickup>()) find->object().setActive(false);
  for (Case c : {Case{"/Shoal1", "Shoal ahead!"}, Case{"/Rock1", "Rocks ahead!"},
                 Case{"/Island", "The island's shore ahead!"}}) {
    SCOPED_TRACE(c.hazard);
    Vector3 at = object(c.hazard).transform().position();
    helm().xRotation = 0.0f;
    // From 200 units off, the warning of the hazard before must have gone out, or the approach
    // below would end before it began.
    place({at.x, 0, at.z - 200});
    frames(3);
    ASSERT_FALSE(shown("/Screen/CollisionDetect"));
    // Closer a few units at a time, until it lights: before the hull touches it.
    for (float z = at.z - 200; z < at.z && !shown("/Screen/CollisionDetect"); z += 3.0f) {
      // Steps of 3 units with 2 frames each give the sensor time to report before the hull
      // arrives. From 200 away there are at most 67 places, the last one 2 units short of the
      // hazard's position.
      place({at.x, 0, z});
      frames(2);
    }
    ASSERT_TRUE(shown("/Screen/CollisionDetect"));
    // The same ship meets all three hazards, so it has to come through each one afloat for the
    // next to be a fair test.
    EXPECT_GT(helm().healthcheckCurrent, 0.0f) << "warned before it struck";
    EXPECT_EQ(component<Label>("/Screen/CollisionDetect/Hazard").text, c.words);
  }
}

TEST_F(Level1SceneTest, SailingBeyondTheBoundaryWarnsThenEndsTheLevelWithoutADeath) {
  const Boundary& edge = component<Boundary>("/Boundary");
  // One unit inside the radius, then one beyond it: with a warning radius of 300, z is -299 here
  // and -301 next. Each move is followed by about a second of game time for the edge to notice.
  place({0, 0, 1.0f - edge.warningRadius});
  run(1.1);
  EXPECT_FALSE(shown("/Screen/FarWarning"));
  place({0, 0, -1.0f - edge.warningRadius});
  run(1.0);
  EXPECT_TRUE(shown("/Screen/FarWarning"));
  // Exactly on the destroy radius the level still only warns; it ends beyond it. This pins down
  // which side of the comparison the limit itself falls on.
  place({0, 0, -edge.destroyRadius});
  run(1.0);
  EXPECT_TRUE(shown("/Screen/FarWarning"));
  EXPECT_FALSE(shown("/Screen/GameOverPanel"));
  place({0, 0, -1.0f - edge.destroyRadius});
  run(1.0);
  EXPECT_TRUE(shown("/Screen/GameOverPanel"));
  EXPECT_FALSE(shown("/Screen/FarWarning"));
  EXPECT_FALSE(shown("/Screen/Controls"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_EQ(stored().plSumPlayerDie, 0) << "leaving the sea is no death";
  // Time resumed behind the game-over panel: the lost ship takes no more hits.
  engine.setTimeScale(1.0f);
  // The hit is three times the 100 health the level starts with, so health falling below zero or a
  // death being counted would show.
  helm().TakeDamagePlayerCol(300.0f);
  EXPECT_EQ(helm().healthcheckCurrent, 0.0f);
  EXPECT_EQ(stored().plSumPlayerDie, 0);
  // Ending the level a second time would raise this count even if the screen looked the same.
  EXPECT_EQ(component<InterfaceOstrov>("/IslandInterface").gameOvers(), 1);
}

}  // namespace
}  // namespace bs::test
