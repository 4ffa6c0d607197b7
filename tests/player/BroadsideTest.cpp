#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/core/MathConstants.h"
#include "platform/physics/Rigidbody.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "player/OneShotGunsLeft.h"
#include "player/OneShotGunsRight.h"
#include "player/PlayerFixture.h"
#include "player/YadroPlayer.h"

namespace bs::test {
namespace {

class BroadsideTest : public PlayerFixture {
 protected:
  // Runs frame by frame and writes down, per gun path, the game time of each shot.
  std::map<std::string, std::vector<double>> watchShots(double seconds) {
    const std::vector<std::string> guns = {"/Ship/rightGuns/Gun0", "/Ship/rightGuns/Gun1", "/Ship/leftGuns/Gun0"};
    std::map<std::string, std::vector<double>> shots;
    std::map<std::string, SceneObject*> last;
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
    // comes out just below a whole number.
    int count = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < count; ++i) {
      frames(1);
      for (const std::string& path : guns) {
        SceneObject* ball = object(path).getComponent<BroadsideGun>()->lastBall();
        // A shot is seen as a change of ball. last starts out empty, so a ball a gun already holds
        // on entry counts as fired in the first frame.
        if (ball && ball != last[path]) shots[path].push_back(engine.time().sinceStart);
        last[path] = ball;
      }
    }
    return shots;
  }
  // The panel call mans the side and the helm call starts its countdown; with the first alone the
  // guns can be left waiting on a countdown that stands still.
  void manRight() {
    panel().FireRightOn();
    helm().OnFireRightShipPlayer();
  }
  void manLeft() {
    panel().FireLeftOn();
    helm().OnFireLeftShipPlayer();
  }
  // A ship that writes down its hits, its hull across the right guns' line of fire.
  void loadWithTarget(float x) {
    loadShip(R"({"name": "Target", "position": [)" + std::to_string(x) +
             R"(, 1, 0], "components": [{"type": "BoxCollider", "size": [2, 6, 12]},
               {"type": "Rigidbody", "kind": 1}, {"type": "TargetShip"}]})");
  }
  TargetShip& target() { return component<TargetShip>("/Target"); }
};

TEST_F(BroadsideTest, NoGunFiresUntilASideIsManned) {
  loadShip();
  EXPECT_FALSE(shown("/Ship/rightGuns"));
  EXPECT_FALSE(shown("/Ship/leftGuns"));
  EXPECT_TRUE(panel().isDistNorm);
  EXPECT_TRUE(panel().clickFireOff);
  EXPECT_TRUE(watchShots(3).empty());
}

TEST_F(BroadsideTest, EachGunFiresOnItsOwnCooldownThenWithTheCountdown) {
  loadShip();
  manRight();
  auto shots = watchShots(22);
  // Gun0 starts at 0.5 s, Gun1 at 1.5 s; each then takes what the countdown shows, so both
  // fire again as the 20-second countdown starts over.
  ASSERT_EQ(shots["/Ship/rightGuns/Gun0"].size(), 2u);
  ASSERT_EQ(shots["/Ship/rightGuns/Gun1"].size(), 2u);
  EXPECT_NEAR(shots["/Ship/rightGuns/Gun0"][0] - engine.time().sinceStart + 22, 0.5, 0.05);
  EXPECT_NEAR(shots["/Ship/rightGuns/Gun1"][0] - shots["/Ship/rightGuns/Gun0"][0], 1.0, 0.05);
  EXPECT_NEAR(shots["/Ship/rightGuns/Gun0"][1], shots["/Ship/rightGuns/Gun1"][1], 0.05);
  // The first shot came 0.5 s into the 20-second countdown, which leaves 20 - 0.5 = 19.5 s to its
  // end.
  EXPECT_NEAR(shots["/Ship/rightGuns/Gun0"][1] - shots["/Ship/rightGuns/Gun0"][0], 19.5, 0.1);
  EXPECT_TRUE(shots["/Ship/leftGuns/Gun0"].empty()) << "the unmanned side holds fire";
  EXPECT_TRUE(shown("/Screen/SpriteRight"));
  EXPECT_FALSE(shown("/Screen/SpriteLeft"));
  EXPECT_FALSE(shown("/Screen/SpriteOff"));
}

TEST_F(BroadsideTest, BallsLeaveAtFortyAlongTheGunsForwardAxis) {
  struct Preset {
    void (FirePlayerGunsController::*choose)();
    int shot;
    float left, right;  // roll of each group about its own z axis, degrees
  };
  // The sides roll in opposite senses to be raised alike: 357 is -3 degrees on the right for 3 on
  // the left, and 355 is -5 for 5.
  for (Preset p : {Preset{&FirePlayerGunsController::isClickDistNorm, 0, 0.0f, 0.0f},
                   Preset{&FirePlayerGunsController::isClickDistMin, 1, 3.0f, 357.0f},
                   Preset{&FirePlayerGunsController::isClickDistMax, 2, 5.0f, 355.0f}}) {
    loadShip();
    (panel().*p.choose)();
    frames(1);
    EXPECT_EQ(panel().typeYadro, p.shot);
    EXPECT_NEAR(object("/Ship/leftGuns").transform().localEulerAngles().z, p.left, 1e-3f);
    EXPECT_NEAR(object("/Ship/rightGuns").transform().localEulerAngles().z, p.right, 1e-3f);
    for (bool right : {true, false}) {
      if (right) manRight();
      else manLeft();
      const char* path = right ? "/Ship/rightGuns/Gun0" : "/Ship/leftGuns/Gun0";
      SceneObject* ball = nullptr;
      for (int i = 0; i < 60 && !ball; ++i) {
        frames(1);
        ball = object(path).getComponent<BroadsideGun>()->lastBall();
      }
      ASSERT_NE(ball, nullptr) << path;
      Vector3 muzzle = object(path).transform().forward();
      Vector3 velocity = ball->getComponent<Rigidbody>()->getVelocity();
      EXPECT_NEAR(Vector3::distance(velocity, muzzle * 40.0f), 0.0f, 0.05f) << path << " preset " << p.shot;
      EXPECT_NEAR(std::fabs(std::asin(muzzle.y)) * kDegreesPerRadian, p.left, 0.05f) << path << ": the sides tilt alike";
      EXPECT_EQ(muzzle.x > 0.0f, right) << "each side fires outward";
    }
  }
}

// atLaunch is chosen before the shot and atHit while the ball is in the air; damage is what the
// target should receive.
struct HitCase {
  const char* name;
  void (FirePlayerGunsController::*atLaunch)();
  void (FirePlayerGunsController::*atHit)();
  float damage;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name with it, so it has
// to stay in the namespace of HitCase.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class BallHitTest : public BroadsideTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BallHitTest, ABallHitsByThePresetInForceAtTheHit) {
  const HitCase& c = GetParam();
  // The near face is at x = 8 - 1 = 7 and the box is 6 high. A ball raised 5 degrees climbs about
  // 0.6 over 7 units, so the raised presets strike it too.
  loadWithTarget(8.0f);
  (panel().*c.atLaunch)();
  manRight();
  frames(31);  // Gun0 fires at 0.5 s; its ball needs a tenth of a second to reach the target
  ASSERT_NE(object("/Ship/rightGuns/Gun0").getComponent<BroadsideGun>()->lastBall(), nullptr);
  (panel().*c.atHit)();
  frames(30);
  ASSERT_FALSE(target().hits.empty());
  EXPECT_FLOAT_EQ(target().hits[0], c.damage);
  EXPECT_EQ(target().hits.size(), 1u) << "one ball, one hit";
}

using F = FirePlayerGunsController;
// The last two cases rule out other explanations: launched under Min and landing under Max gives
// 30, launched under Max and landing under Norm gives 10, so neither the launch preset nor the
// larger value decides.
INSTANTIATE_TEST_SUITE_P(Presets, BallHitTest,
                         ::testing::Values(HitCase{"NormalTen", &F::isClickDistNorm, &F::isClickDistNorm, 10.0f},
                                           HitCase{"LowAtTheHitTwenty", &F::isClickDistNorm, &F::isClickDistMin, 20.0f},
                                           HitCase{"LongAtTheHitThirty", &F::isClickDistMin, &F::isClickDistMax, 30.0f},
                                           HitCase{"NormalAtTheHitTen", &F::isClickDistMax, &F::isClickDistNorm, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BroadsideTest, AHiddenGroupFreezesItsGunsAndResumesTheirCooldowns) {
  loadShip();
  manRight();
  // This stops short of Gun0's first shot at 0.5 s, so both guns are frozen with time left on
  // their cooldowns.
  frames(20);
  panel().FireOff();
  helm().noFire();
  float left = component<OneShotGunsRight>("/Ship/rightGuns/Gun1").fireRateSGR;
  EXPECT_TRUE(watchShots(5).empty());
  EXPECT_FLOAT_EQ(component<OneShotGunsRight>("/Ship/rightGuns/Gun1").fireRateSGR, left);
  EXPECT_TRUE(shown("/Screen/SpriteOff"));
  manRight();
  auto shots = watchShots(2);
  EXPECT_EQ(shots["/Ship/rightGuns/Gun0"].size(), 1u);
  EXPECT_EQ(shots["/Ship/rightGuns/Gun1"].size(), 1u);
}

// Each broadside's guns take their cooldown from their own side's countdown on the helm:
// with the two countdowns far apart, a gun that read the other side's would show it.
TEST_F(BroadsideTest, EachSideTakesItsCooldownFromItsOwnCountdown) {
  loadShip();
  helm().fireRateGunPlRight = 5.0f;  // stands still while the left side is manned
  manLeft();
  frames(2);
  EXPECT_NEAR(component<OneShotGunsLeft>("/Ship/leftGuns/Gun0").fireRateSGL, 20.0f, 0.1f);
  helm().fireRateGunPlLeft = 12.0f;  // stands still while the right side is manned
  manRight();
  run(1.0);
  // Gun0 came due after half a second, took the right countdown and ran on with it.
  EXPECT_NEAR(component<OneShotGunsRight>("/Ship/rightGuns/Gun0").fireRateSGR, helm().fireRateGunPlRight, 0.1f);
  EXPECT_NEAR(helm().fireRateGunPlRight, 4.0f, 0.1f);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlLeft, 12.0f);
}

// A gun used to take a countdown standing at zero (frozen by cease-fire, or caught as it
// starts over) as its cooldown, and then fired every frame.
TEST_F(BroadsideTest, AGunNeverFiresFasterThanTheReload) {
  // The crew is stored before the ship loads because the one-second reload comes from it.
  store(firstCrew(1.0f));
  loadShip();
  manRight();
  auto shots = watchShots(40);
  for (const char* gun : {"/Ship/rightGuns/Gun0", "/Ship/rightGuns/Gun1"}) {
    const std::vector<double>& times = shots[gun];
    ASSERT_GE(times.size(), 30u) << gun;
    // Starts at 2 because the first gap may be short: a gun that fires at 0.5 s takes the 0.5 s
    // left on the countdown.
    for (std::size_t i = 2; i < times.size(); ++i) {
      EXPECT_GT(times[i] - times[i - 1], 0.95) << gun << " shot " << i;
    }
  }

  // Frozen at zero: the guns wait instead of firing every frame.
  loadShip();
  helm().fireRateGunPlRight = 0.0f;
  panel().FireRightOn();
  shots = watchShots(5);
  EXPECT_TRUE(shots["/Ship/rightGuns/Gun0"].empty());
  EXPECT_TRUE(shots["/Ship/rightGuns/Gun1"].empty());
  helm().OnFireRightShipPlayer();  // the countdown starts over at the reload time
  shots = watchShots(3);
  const std::vector<double>& resumed = shots["/Ship/rightGuns/Gun0"];
  ASSERT_FALSE(resumed.empty());
  for (std::size_t i = 1; i < resumed.size(); ++i) EXPECT_GT(resumed[i] - resumed[i - 1], 0.95);
}

TEST_F(BroadsideTest, ABallStrikingARockLeavesAnImpactAndOneInTheSeaASplash) {
  loadShip(R"({"name": "Rock", "tag": "Grund", "position": [9, 1, -1], "components": [
      {"type": "BoxCollider", "size": [2, 4, 2]}]})");
  manRight();
  frames(31);
  SceneObject* toRock = object("/Ship/rightGuns/Gun0").getComponent<BroadsideGun>()->lastBall();
  ASSERT_NE(toRock, nullptr);
  // A handle turns false once its object is destroyed, so it can be tested after the plain pointer
  // has gone stale.
  Handle<SceneObject> rockBall = toRock->handle();
  frames(30);
  SceneObject* impact = toRock->getComponent<YadroPlayer>()->detonation();
  ASSERT_NE(impact, nullptr);
  EXPECT_EQ(impact->name(), "Impact");
  EXPECT_TRUE(impact->activeInHierarchy());
  EXPECT_FALSE(toRock->activeSelf()) << "a solid contact ends the flight";
  Handle<SceneObject> impactHandle = impact->handle();

  SceneObject* prototype = engine.templates().find("TestBall");
  ASSERT_NE(prototype, nullptr);
  // Spawned at height 3 and sent down at 40 units a second, the ball falls that far in 0.075 s,
  // well away from the ship and the rock.
  SceneObject& falling = scene().spawn(*prototype, {-30, 3, 30}, Quaternion::identity());
  falling.getComponent<Rigidbody>()->setVelocity({0, -40, 0});
  frames(10);
  SceneObject* splash = falling.getComponent<YadroPlayer>()->detonation();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->name(), "Splash");
  Handle<SceneObject> splashHandle = splash->handle();
  run(1.1);
  EXPECT_FALSE(splashHandle) << "a splash lasts 1 second";
  EXPECT_TRUE(impactHandle);
  // The ball is now past its 4 s while the impact, made a moment after the shot, is still short of
  // 6; the next 3 s take it over.
  run(3.0);
  EXPECT_FALSE(rockBall) << "a ball is gone 4 seconds after it was fired";
  EXPECT_TRUE(impactHandle) << "an impact lasts 6 seconds";
  run(3.0);
  EXPECT_FALSE(impactHandle);
}

}  // namespace
}  // namespace bs::test
