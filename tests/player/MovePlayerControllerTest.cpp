/*
 * Drives the player's ship through helm orders, hits and keys on the fixture's small scene and
 * checks speed, heading, health, reload countdowns and screen labels. A test stores another crew
 * first if the default one will not do, then calls loadShip, because the ship takes its values
 * from the profile at level start. Orders given through helm() need steps() or frames() to be
 * carried out, while damage calls act at once.
 */
#include "player/MovePlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/InputActions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "player/PlayerFixture.h"
#include "profile/Profile.h"
#include "shared/Tags.h"

namespace bs::test {
namespace {

class MovePlayerControllerTest : public PlayerFixture {
 protected:
  // Physics thus runs at 50 steps a second, and steps(50) is 60 frames or one second. The division
  // rounds down: steps(1) is a single frame, which is shorter than a step.
  void steps(int count) { frames(count * 6 / 5); }  // 1/60 s frames: six frames make five steps
  float healthBar() { return component<Slider>("/Screen/HealthBar").value; }
  int gameOvers() { return component<GameOverCounter>("/Island").gameOvers; }
};

// The ship sails at a tenth of the crew's stored speed, 14 giving 1.4, while turning and reload
// are taken over unchanged. The three values differ from the first crew's, so a fallback to those
// would show.
TEST_F(MovePlayerControllerTest, LevelStartTakesTheCrewFromTheProfile) {
  PlResObj crew;
  crew.plControlSpeed = 14.0f;
  crew.plControlRotate = 6.0f;
  crew.plControlReload = 12.0f;
  store(crew);
  loadShip();
  EXPECT_FLOAT_EQ(helm().speedShip, 1.4f);
  EXPECT_FLOAT_EQ(helm().deltaAngl, 6.0f);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlRight, 12.0f);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlLeft, 12.0f);
  EXPECT_FLOAT_EQ(helm().healthcheckCurrent, 100.0f);
  EXPECT_EQ(text("/Screen/Health"), "100");
  EXPECT_FLOAT_EQ(healthBar(), 100.0f);
  for (const char* effect : {"/Ship/Spray", "/Ship/Explosion", "/Ship/Fire"}) EXPECT_FALSE(shown(effect)) << effect;
}

// An empty record has 0 for the crew values; the ship sails with 10, 4.5 and 20 in their place but
// does not save them.
TEST_F(MovePlayerControllerTest, AProfileWithoutCrewValuesSailsWithTheFirstCrew) {
  store(PlResObj());
  loadShip();
  EXPECT_FLOAT_EQ(helm().speedShip, 1.0f);
  EXPECT_FLOAT_EQ(helm().deltaAngl, 4.5f);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlRight, 20.0f);
  EXPECT_EQ(stored().plControlSpeed, 0.0f) << "the stored profile is left as it is";
}

TEST_F(MovePlayerControllerTest, WithoutOrdersTheShipLiesStillAndTheRudderDoesNothing) {
  loadShip();
  helm().clickLeftOn();
  steps(100);
  EXPECT_EQ(helm().curSpeedShip, 0.0f);
  EXPECT_EQ(helm().xRotation, 0.0f);
  EXPECT_EQ(object("/Ship").transform().position(), Vector3::zero());
}

// Speed changes by 0.01 a step both ways: 50 steps give 0.5, 100 reach the top speed of 1, and
// after the stop order 40 steps leave 0.6 and 60 more would do for 0. The spray is still off at
// half speed.
TEST_F(MovePlayerControllerTest, AheadAcceleratesToTopSpeedAndStopBringsItBack) {
  loadShip();
  helm().clickForvardOn();
  steps(50);  // one second
  EXPECT_NEAR(helm().curSpeedShip, 0.5f, 1e-4f);
  EXPECT_FALSE(shown("/Ship/Spray"));
  steps(55);  // the hundredth gain lands a hair short of 1 in float, so it may take two more steps
  EXPECT_EQ(helm().curSpeedShip, 1.0f) << "clamped on the first step at or above top speed";
  EXPECT_TRUE(shown("/Ship/Spray"));
  float z = object("/Ship").transform().position().z;
  EXPECT_GT(z, 0.9f);
  steps(50);
  EXPECT_NEAR(object("/Ship").transform().position().z - z, 1.0f, 0.05f);  // one unit a second
  helm().clickForwardOff();
  steps(40);
  EXPECT_NEAR(helm().curSpeedShip, 0.6f, 1e-4f);
  steps(70);
  EXPECT_EQ(helm().curSpeedShip, 0.0f);
  EXPECT_FALSE(shown("/Ship/Spray"));
}

// The rudder turns 4.5 degrees a second, negative to port. Two seconds left give -9, three seconds
// right add 13.5 and end at 4.5; a released rudder or a speed of 0 leaves the heading there.
TEST_F(MovePlayerControllerTest, RuddersTurnTheHeadingOnlyUnderWay) {
  loadShip();
  helm().curSpeedShip = 1.0f;
  helm().clickLeftOn();
  steps(100);  // two seconds to port
  EXPECT_NEAR(helm().xRotation, -9.0f, 1e-3f);
  helm().clickRightOn();
  steps(150);
  EXPECT_NEAR(helm().xRotation, 4.5f, 1e-3f);
  EXPECT_NEAR(object("/Ship").transform().eulerAngles().y, 4.5f, 1e-3f);
  helm().clickRightOff();
  steps(50);
  EXPECT_NEAR(helm().xRotation, 4.5f, 1e-3f);
  helm().clickRightOn();
  helm().curSpeedShip = 0.0f;
  steps(50);
  EXPECT_NEAR(helm().xRotation, 4.5f, 1e-3f);
  // Stop also centres the rudder.
  helm().clickLeftOn();
  helm().clickForwardOff();
  EXPECT_FALSE(helm().isTernedLeft);
  EXPECT_FALSE(helm().isForwardOn);
  EXPECT_TRUE(helm().isForwardOff);
}

// The heading replaces the ship's own angles instead of adding to them: the 70 degrees of yaw and
// the tilt are dropped, and one second at speed 2 ends at x = 2.
TEST_F(MovePlayerControllerTest, TheHeadingIsAbsoluteAndTheShipSailsAlongIt) {
  loadShip();
  object("/Ship").transform().setEulerAngles({10, 70, 5});
  helm().xRotation = 90.0f;
  helm().curSpeedShip = 2.0f;
  steps(50);
  Vector3 at = object("/Ship").transform().position();
  EXPECT_NEAR(at.x, 2.0f, 1e-3f);  // east, level
  EXPECT_NEAR(at.y, 0.0f, 1e-5f);
  EXPECT_NEAR(at.z, 0.0f, 1e-3f);
}

// The label shows the raw result, 100 - 300 = -200, while the health field is held at 0.
TEST_F(MovePlayerControllerTest, AHazardOfThreeHundredSinksTheShipAtOnce) {
  loadShip();
  helm().curSpeedShip = 1.0f;
  helm().TakeDamagePlayerCol(300.0f);
  EXPECT_EQ(text("/Screen/Health"), "-200");
  EXPECT_EQ(helm().healthcheckCurrent, 0.0f);
  EXPECT_EQ(helm().curSpeedShip, 0.0f);
  EXPECT_TRUE(shown("/Ship/Fire"));
  EXPECT_EQ(stored().plSumPlayerDie, 1);
  EXPECT_EQ(stored().plControlSpeed, 10.0f) << "the death is counted in the stored profile as it was";
  EXPECT_EQ(gameOvers(), 1);
  EXPECT_TRUE(shown("/Screen/GameOver"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
}

struct HazardCase {
  float damage;
  float health;
  bool burning;
};

// Both cases hit the same ship, so the damage adds up: 100 - 60 = 40, then 40 - 10 = 30. Hazards
// light the fire at exactly 30, cannon hits not until below it.
TEST_F(MovePlayerControllerTest, HazardDamageBurnsFromThirtyDown) {
  loadShip();
  for (HazardCase c : {HazardCase{60.0f, 40.0f, false}, HazardCase{10.0f, 30.0f, true}}) {
    helm().TakeDamagePlayerCol(c.damage);
    EXPECT_FLOAT_EQ(helm().healthcheckCurrent, c.health);
    EXPECT_EQ(shown("/Ship/Fire"), c.burning) << "at " << c.health;
  }
  EXPECT_EQ(gameOvers(), 0);
}

// The fourteenth hit brings 100 - 70 = 30, where the fire is still out. Six more take the
// remaining 30 and sink the ship. The handler is called directly, so no physics step takes part.
TEST_F(MovePlayerControllerTest, CannonHitsCostFiveAndBurnBelowThirty) {
  loadShip();
  SceneObject& ball = scene().createObject("EnemyBall");
  ball.setTag(std::string(Tags::kAmm));
  for (int hit = 1; hit <= 14; ++hit) {
    helm().onCollisionEnter(ball);
    float health = 100.0f - 5.0f * static_cast<float>(hit);
    ASSERT_FLOAT_EQ(helm().healthcheckCurrent, health);
    EXPECT_EQ(text("/Screen/Health"), std::to_string(static_cast<int>(health)));
    EXPECT_FLOAT_EQ(healthBar(), health);
    EXPECT_EQ(shown("/Ship/Fire"), health < 30.0f) << "at " << health;
  }
  SceneObject& rock = scene().createObject("Rock");
  rock.setTag(std::string(Tags::kGrund));
  helm().onCollisionEnter(rock);
  EXPECT_FLOAT_EQ(helm().healthcheckCurrent, 30.0f) << "only Amm hurts the hull";
  for (int hit = 0; hit < 6; ++hit) helm().onCollisionEnter(ball);
  EXPECT_EQ(helm().healthcheckCurrent, 0.0f);
  EXPECT_EQ(stored().plSumPlayerDie, 1);
  EXPECT_EQ(engine.timeScale(), 0.0f);
}

// The first hit takes the last 5 points and sinks the ship; the two that follow reach a ship
// already at 0 and must not count another death.
TEST_F(MovePlayerControllerTest, TwoHitsInTheSameStepCountOneDeath) {
  loadShip();
  helm().healthcheckCurrent = 5.0f;
  SceneObject& ball = scene().createObject("EnemyBall");
  ball.setTag(std::string(Tags::kAmm));
  helm().onCollisionEnter(ball);
  helm().onCollisionEnter(ball);
  helm().TakeDamagePlayerCol(300.0f);
  EXPECT_EQ(helm().healthcheckCurrent, 0.0f);
  EXPECT_EQ(stored().plSumPlayerDie, 1);
  EXPECT_EQ(gameOvers(), 1);
}

TEST_F(MovePlayerControllerTest, AnAmmBallStrikingTheHullCostsFive) {
  writeTemplate("EnemyBall", R"({"name": "EnemyBall", "tag": "Amm", "components": [
    {"type": "SphereCollider", "radius": 0.22}, {"type": "Rigidbody", "useGravity": false},
    {"type": "Yadro"}]})");
  loadShip();
  SceneObject* prototype = engine.templates().find("EnemyBall");
  ASSERT_NE(prototype, nullptr);
  // The hull's side is at x = 2, so the ball's surface has 12 - 2 - 0.22 = 9.78 units to go. At 40
  // units a second that takes about a quarter of a second, well within the 30 frames.
  SceneObject& shot = scene().spawn(*prototype, {12, 1.2f, 0}, Quaternion::identity());
  shot.getComponent<Rigidbody>()->setVelocity({-40, 0, 0});
  frames(30);
  EXPECT_FLOAT_EQ(helm().healthcheckCurrent, 95.0f);
  EXPECT_FALSE(shot.activeSelf()) << "the ball ends its flight on the hull";
}

TEST_F(MovePlayerControllerTest, TheRightCountdownCyclesFromTheStoredReload) {
  loadShip();
  helm().OnFireRightShipPlayer();
  steps(50);
  EXPECT_EQ(text("/Screen/ReloadRight"), "19");
  EXPECT_NEAR(helm().fireRateGunPlRight, 19.0f, 1e-3f);
  EXPECT_EQ(text("/Screen/ReloadLeft"), "");
  PlResObj faster = stored();
  faster.plControlReload = 15.0f;
  store(faster);
  // One second has passed, so 950 steps are the 19 seconds left. The 15 stored meanwhile does not
  // shorten the running countdown.
  steps(950);  // down to zero
  EXPECT_NEAR(helm().fireRateGunPlRight, 0.0f, 1e-3f);
  steps(1);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlRight, 15.0f) << "starts again at the then stored reload";
  EXPECT_EQ(text("/Screen/ReloadRight"), "15");
  helm().noFire();
  steps(100);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlRight, 15.0f);
  helm().OnFireLeftShipPlayer();
  steps(50);
  EXPECT_FLOAT_EQ(helm().fireRateGunPlRight, 15.0f) << "the left order freezes the right countdown";
  EXPECT_NEAR(helm().fireRateGunPlLeft, 19.0f, 1e-3f);
  EXPECT_EQ(text("/Screen/ReloadLeft"), "19");
}

TEST_F(MovePlayerControllerTest, KeysSteerAsTheHelmButtonsDo) {
  loadShip();
  input.setHeld(InputActions::kAhead, true);
  frames(1);
  EXPECT_TRUE(helm().isForwardOn);
  input.setHeld(InputActions::kAhead, false);
  input.setHeld(InputActions::kLeft, true);
  frames(1);
  EXPECT_TRUE(helm().isTernedLeft);
  frames(10);
  EXPECT_TRUE(helm().isTernedLeft) << "the rudder holds while the key is held";
  // With both keys down the newly pressed right wins, and letting it go returns to left without a
  // new press.
  input.setHeld(InputActions::kRight, true);
  frames(1);
  EXPECT_TRUE(helm().isTernedRight);
  input.setHeld(InputActions::kRight, false);
  frames(1);
  EXPECT_TRUE(helm().isTernedLeft) << "back to the key still held";
  input.setHeld(InputActions::kLeft, false);
  frames(1);
  EXPECT_FALSE(helm().isTernedLeft);
  EXPECT_FALSE(helm().isTernedRight);
  input.setHeld(InputActions::kStop, true);
  frames(1);
  EXPECT_TRUE(helm().isForwardOff);
  EXPECT_FALSE(helm().isForwardOn);
}

}  // namespace
}  // namespace bs::test
