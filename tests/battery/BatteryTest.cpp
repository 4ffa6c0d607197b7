#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "battery/BattaryFireGun1.h"
#include "battery/BattaryFireTrigger.h"
#include "enemy/FleetFixture.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "platform/core/MathConstants.h"
#include "platform/navigation/NavigationAgent.h"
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

// Each case fires one ball and follows it step by step until it strikes: it must come
// within 1 unit of the target point (a strike stops it 0.35 units off). Bullet integrates gravity once per 0.02 s step (semi-implicit Euler),
// which lowers the path by about g t dt / 2 (0.3 units after a 3 s flight), and the
// samples lie a step's travel (under 1 unit) apart, so 1 unit bounds both; a hull is
// 4 units wide.
TEST_F(BatteryTest, TheLaunchSpeedPutsTheBallOnTheTarget) {
  struct Case {
    float muzzleHeight, distance, targetHeight, elevation, bearing, gravity;
  };
  for (Case c : {Case{12, 40, 1, 20, 0, -9.81f}, Case{12, 80, 1, 20, 135, -9.81f}, Case{4, 60, 1, 30, 250, -9.81f},
                 Case{12, 120, 1, 10, 40, -9.81f}, Case{2.1f, 70, 5, 30, 300, -9.81f},
                 Case{12, 80, 1, 20, 90, -20.0f}}) {
    world.setGravity({0, c.gravity, 0});
    float radians = c.bearing * kRadiansPerDegree;
    // Well away from the player's ship; the muzzle sits 2.1 above the battery and 1.7
    // ahead of the turret's pivot, and the range is measured from the muzzle.
    Vector3 base{200, c.muzzleHeight - 2.1f, 200};
    float pivotDistance = c.distance + 1.7f;
    Vector3 aim = base + Vector3{pivotDistance * std::sin(radians), 0, pivotDistance * std::cos(radians)};
    aim.y = c.targetHeight;
    loadSea(battery("BattaryFireGun1", base, c.elevation) + ",\n" + target("Target", aim));
    std::ostringstream label;
    label << "distance " << c.distance << " height " << c.targetHeight - c.muzzleHeight << " elevation "
          << c.elevation << " gravity " << c.gravity;
    EXPECT_FLOAT_EQ(gun<BattaryFireGun1>().g(), c.gravity) << label.str();

    int waited = 0;
    while (balls() == 0 && waited++ < 150) engine.frame(0.02f);
    ASSERT_EQ(balls(), 1) << label.str();
    EXPECT_NEAR(turretYaw(), std::fmod(c.bearing + 360.0f, 360.0f), 0.5f) << label.str();
    Handle<SceneObject> ball = named("YadroBattery")[0]->handle();
    float nearest = 1e9f;
    for (int step = 0; step < 250 && ball && ball->activeSelf(); ++step) {
      nearest = std::min(nearest, Vector3::distance(ball->transform().position(), aim));
      engine.frame(0.02f);
    }
    if (ball) nearest = std::min(nearest, Vector3::distance(ball->transform().position(), aim));
    EXPECT_LT(nearest, 1.0f) << label.str();
  }
}

// Out of reach: the turret still follows, no ball and no flash, the gun stays loaded;
// once the target drops into reach it fires at the next once-a-second step.
TEST_F(BatteryTest, ATargetOutOfReachIsAimedAtButNotFiredOn) {
  loadSea(battery("BattaryFireGun1", {0, 0, 0}, 10) + ",\n" + target("Target", {-20, 10, 0}));
  run(5);
  BattaryFireGun1& g = gun<BattaryFireGun1>();
  EXPECT_TRUE(g.canFire());
  EXPECT_EQ(g.curTargetUnit.get(), &object("/Target"));
  EXPECT_NEAR(turretYaw(), 270.0f, 0.1f);
  EXPECT_FALSE(g.launchSpeed());
  EXPECT_EQ(balls(), 0);
  EXPECT_FALSE(flashShown());
  EXPECT_LE(g.fireRate(), 0.0f);

  object("/Target").transform().setPosition({-20, 1, 0});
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

TEST_F(BatteryTest, ATargetStraightOverheadGivesNoShot) {
  loadSea(battery("BattaryFireGun1", {0, 0, 0}, 20) + ",\n" + target("Target", {0, 30, 0}));
  run(10);
  EXPECT_EQ(balls(), 0);
  EXPECT_FALSE(gun<BattaryFireGun1>().launchSpeed());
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
