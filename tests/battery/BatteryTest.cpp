#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "battery/BattaryFireGun1.h"
#include "battery/BattaryFireTrigger.h"
#include "enemy/FleetFixture.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "platform/core/MathConstants.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace bs::test {
namespace {

// Batteries over open sea and stand-in targets: small kinematic spheres tagged "Enemy".
class BatteryTest : public FleetFixture {
 protected:
  static std::string battery(const char* type, Vector3 at, float elevation, float range = 200) {
    std::ostringstream json;
    json << R"({"name": "Battery", "position": [)" << at.x << ", " << at.y << ", " << at.z
         << R"(], "components": [{"type": "SphereCollider", "radius": )" << range << R"(, "isTrigger": true},
      {"type": ")" << type << R"(", "Turret": "./Turret", "SpawnBullet": "./Turret/Muzzle", "AngleInDegress": )"
         << elevation << R"(, "yadro": "YadroBattery", "spriteFire": "./Turret/Muzzle/Flash"}],
      "children": [{"name": "Turret", "position": [0, 0.95, 0], "children": [
        {"name": "Muzzle", "position": [0, 1.15, 1.7], "children": [{"name": "Flash", "active": false}]}]}]})";
    return json.str();
  }
  static std::string target(const char* name, Vector3 at) {
    std::ostringstream json;
    json << R"({"name": ")" << name << R"(", "tag": "Enemy", "position": [)" << at.x << ", " << at.y << ", "
         << at.z << R"(], "components": [{"type": "SphereCollider", "radius": 0.1},
      {"type": "Rigidbody", "kind": 1}]})";
    return json.str();
  }
  template <typename T>
  T& gun() {
    return component<T>("/Battery");
  }
  int balls() { return static_cast<int>(named("YadroBattery").size()); }
  float turretYaw() { return object("/Battery/Turret").transform().eulerAngles().y; }
  bool flashShown() { return shown("/Battery/Turret/Muzzle/Flash"); }
};

// The speed rule, worked from the turret's pivot: q = R (R g) / (cos^2 theta ((dy - R tan theta) 3)).
double ruleSpeed(Vector3 turret, Vector3 target, double elevation, double gravity) {
  double range = std::hypot(target.x - turret.x, target.z - turret.z);
  double theta = elevation * 3.1415927 / 180.0;
  double q = range * (range * gravity) /
             (std::cos(theta) * std::cos(theta) * ((target.y - turret.y - range * std::tan(theta)) * 3.0));
  return std::sqrt(std::fabs(q));
}

// Each case fires one ball: it leaves the muzzle at the rule's speed, along the muzzle's
// forward axis, in the turret's heading and at the elevation. The turret's pivot is 0.95
// above the battery, the muzzle 1.15 above and 1.7 ahead of it.
TEST_F(BatteryTest, TheBallLeavesAtTheRulesSpeedAlongTheMuzzle) {
  struct Case {
    float turretHeight, distance, targetHeight, elevation, bearing, gravity;
  };
  for (Case c : {Case{12, 40, 1, 20, 0, -9.81f}, Case{12, 80, 1, 20, 135, -9.81f}, Case{4, 60, 1, 30, 250, -9.81f},
                 Case{12, 120, 1, 10, 40, -9.81f}, Case{2, 70, 5, 30, 300, -9.81f}, Case{12, 80, 1, 20, 90, -20.0f},
                 Case{2, 30, 20, 10, 200, -9.81f}}) {
    world.setGravity({0, c.gravity, 0});
    float radians = c.bearing * kRadiansPerDegree;
    Vector3 base{200, c.turretHeight - 0.95f, 200};
    Vector3 turret = base + Vector3{0, 0.95f, 0};
    Vector3 aim = base + Vector3{c.distance * std::sin(radians), 0, c.distance * std::cos(radians)};
    aim.y = c.targetHeight;
    loadSea(battery("BattaryFireGun1", base, c.elevation) + ",\n" + target("Target", aim));
    std::ostringstream label;
    label << "distance " << c.distance << " height " << c.targetHeight - c.turretHeight << " elevation "
          << c.elevation << " gravity " << c.gravity;
    EXPECT_FLOAT_EQ(gun<BattaryFireGun1>().g(), c.gravity) << label.str();

    int waited = 0;
    while (balls() == 0 && waited++ < 150) engine.frame(0.02f);
    ASSERT_EQ(balls(), 1) << label.str();
    EXPECT_NEAR(turretYaw(), std::fmod(c.bearing + 360.0f, 360.0f), 0.5f) << label.str();
    // Spawned in this frame's routines: no physics step has bent its path yet.
    Vector3 velocity = named("YadroBattery")[0]->getComponent<Rigidbody>()->getVelocity();
    double expected = ruleSpeed(turret, aim, c.elevation, c.gravity);
    EXPECT_NEAR(velocity.length(), expected, 1e-4 * expected) << label.str();
    EXPECT_NEAR(*gun<BattaryFireGun1>().launchSpeed(), expected, 1e-4 * expected) << label.str();
    double climb = std::asin(velocity.y / velocity.length()) * 180.0 / 3.1415927;
    double heading = std::fmod(std::atan2(velocity.x, velocity.z) * 180.0 / 3.1415927 + 360.0, 360.0);
    EXPECT_NEAR(climb, c.elevation, 0.05) << label.str();
    EXPECT_NEAR(heading, std::fmod(c.bearing + 360.0f, 360.0f), 0.05) << label.str();
  }
}

// A ball at the rule's speed falls short: from a level shot at 45 degrees it comes down
// about two thirds of the way to the target (the speed is sqrt(2/3) of the one that
// would land on it, and the range goes with its square).
TEST_F(BatteryTest, ALevelShotComesDownShortOfTheTarget) {
  world.setGravity({0, -9.81f, 0});
  loadSea(battery("BattaryFireGun1", {0, 1.05f, 0}, 45) + ",\n" + target("Target", {0, 2, 100}));
  int waited = 0;
  while (balls() == 0 && waited++ < 150) engine.frame(0.02f);
  ASSERT_EQ(balls(), 1);
  Handle<SceneObject> ball = named("YadroBattery")[0]->handle();
  Vector3 start = ball->transform().position();
  Vector3 last = start;
  for (int step = 0; step < 400 && ball && ball->activeSelf() && last.y >= start.y; ++step) {
    engine.frame(0.02f);
    if (ball) last = ball->transform().position();
  }
  EXPECT_NEAR(last.z - start.z, 100.0 * 2.0 / 3.0, 3.0);
}

// Above the muzzle line q is negative; its size is used, and the gun fires.
TEST_F(BatteryTest, ATargetAboveTheMuzzleLineIsFiredOn) {
  loadSea(battery("BattaryFireGun1", {0, 0, 0}, 10) + ",\n" + target("Target", {-20, 10, 0}));
  run(1.05);
  BattaryFireGun1& g = gun<BattaryFireGun1>();
  EXPECT_EQ(g.curTargetUnit.get(), &object("/Target"));
  EXPECT_NEAR(turretYaw(), 270.0f, 0.1f);
  EXPECT_EQ(balls(), 1);
  ASSERT_TRUE(g.launchSpeed());
  EXPECT_NEAR(*g.launchSpeed(), ruleSpeed({0, 0.95f, 0}, {-20, 10, 0}, 10, -9.81), 1e-3);
}

// With no elevation and the target level with the turret the divisor is zero: the turret
// still follows, no ball and no flash, the gun stays loaded; once the target drops below
// the line it fires at the next once-a-second step.
TEST_F(BatteryTest, AZeroDivisorIsAimedAtButNotFiredOn) {
  loadSea(battery("BattaryFireGun1", {0, 0, 0}, 0) + ",\n" + target("Target", {-20, 0.95f, 0}));
  run(5);
  BattaryFireGun1& g = gun<BattaryFireGun1>();
  EXPECT_TRUE(g.canFire());
  EXPECT_EQ(g.curTargetUnit.get(), &object("/Target"));
  EXPECT_NEAR(turretYaw(), 270.0f, 0.1f);
  EXPECT_FALSE(g.launchSpeed());
  EXPECT_EQ(balls(), 0);
  EXPECT_FALSE(flashShown());
  EXPECT_LE(g.fireRate(), 0.0f);

  object("/Target").transform().setPosition({-20, 0.5f, 0});
  run(1.05);
  EXPECT_EQ(balls(), 1);
  ASSERT_TRUE(g.launchSpeed());
  EXPECT_TRUE(std::isfinite(*g.launchSpeed()));
}

// A real ship brings its broadside sensors into the volume; they have no say, so the
// battery of the game's template opens fire on it.
TEST_F(BatteryTest, TheGamesBatteryFiresOnAnEnemyShipDespiteItsSensors) {
  PlResObj record;
  record.plObjGameLavelCur = 1;
  store(record);
  loadSea(R"({"name": "Battery", "template": "CoastalBattery", "position": [200, 6, 200]},
    {"name": "Ship", "template": "EnemyShip", "position": [250, 0, 230], "rotation": [0, 90, 0]})");
  object("/Ship").getComponent<NavigationAgent>()->isStopped = true;
  run(1.5);
  EXPECT_EQ(gun<BattaryFireGun1>().curTargetUnit.get(), &object("/Ship"));
  EXPECT_EQ(balls(), 1);
}

// Straight overhead there is no distance, so q and the speed are zero: the rule drops a
// ball at the muzzle. The turret, with no heading to turn to, holds its rotation.
TEST_F(BatteryTest, ATargetStraightOverheadGetsABallAtNoSpeed) {
  loadSea(battery("BattaryFireGun1", {0, 0, 0}, 20) + ",\n" + target("Target", {0, 30, 0}));
  run(1.05);
  EXPECT_EQ(balls(), 1);
  EXPECT_EQ(gun<BattaryFireGun1>().launchSpeed(), 0.0f);
  Quaternion turret = object("/Battery/Turret").transform().rotation();
  EXPECT_TRUE(std::isfinite(turret.x) && std::isfinite(turret.y) && std::isfinite(turret.z) &&
              std::isfinite(turret.w));
}

TEST_F(BatteryTest, OnceASecondBatteryFiresWithinASecondThenEverySevenSeconds) {
  loadSea(battery("BattaryFireGun1", {0, 8, 0}, 15, 60) + ",\n" + target("Target", {-300, 1, 0}));
  run(3.3);
  EXPECT_EQ(balls(), 0);
  EXPECT_FALSE(gun<BattaryFireGun1>().curTargetUnit) << "it takes targets only from its volume";
  object("/Target").transform().setPosition({30, 1, 30});
  std::vector<double> shots, flashOff;
  int seen = 0;
  bool lit = false;
  for (int frame = 0; frame < 60 * 16; ++frame) {
    frames(1);
    int now = balls();
    if (now > seen) shots.push_back(frame / 60.0);
    seen = now;
    if (lit && !flashShown()) flashOff.push_back(frame / 60.0);
    lit = flashShown();
  }
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_LE(shots[0], 1.0 + 1e-6);
  // The flash countdown loses half a second a pass: hidden on the third pass after a shot.
  ASSERT_GE(flashOff.size(), 1u);
  EXPECT_NEAR(flashOff[0] - shots[0], 3.0, 0.05);
  EXPECT_NEAR(shots[1] - shots[0], 7.0, 0.05);
  EXPECT_NEAR(shots[2] - shots[1], 7.0, 0.05);
}

TEST_F(BatteryTest, EveryStepBatteryAimsAtTheNearestShipAndFiresOnlyWithOneInItsVolume) {
  loadSea(battery("BattaryFireTrigger", {0, 8, 0}, 15, 60) + ",\n" + target("Far", {0, 1, 150}) + ",\n" +
          target("Near", {-100, 1, 0}));
  run(2);
  BattaryFireTrigger& g = gun<BattaryFireTrigger>();
  EXPECT_EQ(g.curTargetUnit.get(), &object("/Near"));
  EXPECT_NEAR(turretYaw(), 270.0f, 0.1f);
  EXPECT_FALSE(g.canFire());
  EXPECT_EQ(balls(), 0) << "nothing in the volume";

  // A ship sails in: shots every 15 s rounded up to whole fixed steps.
  object("/Near").transform().setPosition({-40, 1, 0});
  std::vector<long long> steps;
  long long startStep = engine.time().fixedStepCount;
  int seen = 0;
  for (int frame = 0; frame < 60 * 32; ++frame) {
    frames(1);
    int now = balls();
    if (now > seen) steps.push_back(engine.time().fixedStepCount - startStep);
    seen = now;
  }
  ASSERT_EQ(steps.size(), 3u);
  // The first step hears the ship enter, the second its stay, the third fires.
  EXPECT_LE(steps[0], 3);
  EXPECT_NEAR(static_cast<double>(steps[1] - steps[0]), 751.0, 1.0) << "15 s is 750 steps, and the one that finds zero";
  EXPECT_EQ(steps[2] - steps[1], steps[1] - steps[0]);
}

TEST_F(BatteryTest, OfTwoShipsEquallyFarTheOneListedFirstIsChosen) {
  loadSea(battery("BattaryFireTrigger", {0, 0, 0}, 15, 10) + ",\n" + target("First", {50, 1, 0}) + ",\n" +
          target("Second", {0, 1, 50}));
  run(0.5);
  EXPECT_EQ(gun<BattaryFireTrigger>().SortTargets(), &object("/First"));
  scene().remove(object("/First"));
  run(0.1);
  EXPECT_EQ(gun<BattaryFireTrigger>().curTargetUnit.get(), &object("/Second")) << "a sunk target is replaced";
}

// The mark goes on the first enemy ship of the scene, whichever ship is in the volume.
TEST_F(BatteryTest, AnEnemyInTheVolumeMarksTheFirstShipFoundAtSetUp) {
  PlResObj record;
  record.plObjGameLavelCur = 1;
  store(record);
  loadSea(R"({"name": "Marked", "template": "EnemyShip", "position": [0, 0, 300]},)" +
          battery("BattaryFireTrigger", {0, 8, 0}, 15, 60) + ",\n" + target("Intruder", {-150, 1, 0}));
  object("/Marked").getComponent<NavigationAgent>()->isStopped = true;
  auto& marked = component<StateNPCAtackPlayer>("/Marked");
  BattaryFireTrigger& g = gun<BattaryFireTrigger>();
  ASSERT_EQ(g.attackNPCBatary(), &marked);
  run(1);
  EXPECT_FALSE(marked.attackInTriggerBatary);
  object("/Intruder").transform().setPosition({-30, 1, 0});
  run(0.2);
  EXPECT_TRUE(g.canAttackNPC());
  EXPECT_TRUE(marked.attackInTriggerBatary);
  object("/Intruder").transform().setPosition({-150, 1, 0});
  run(0.2);
  EXPECT_FALSE(g.canAttackNPC());
  EXPECT_FALSE(marked.attackInTriggerBatary);
}

}  // namespace
}  // namespace bs::test
