#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battery/BattaryFireTrigger.h"
#include "enemy/AttackNPCGunLeft.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "escort/AttackUnitGunLeft.h"
#include "escort/AttackUnitGunRight.h"
#include "escort/EscortFixture.h"
#include "escort/StateUnitAtack.h"
#include "escort/hitGunsUnitLeft.h"
#include "escort/hitGunsUnitRight.h"
#include "island/InterfaceOstrov.h"
#include "island/Port.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "player/MovePlayerController.h"

namespace bs::test {
namespace {

float yawOf(const SceneObject& object) { return object.transform().eulerAngles().y; }

// Degrees turned from one heading to another, the short way round (0 to 180).
float turned(float from, float to) {
  float delta = std::fmod(std::fabs(to - from), 360.0f);
  return delta > 180.0f ? 360.0f - delta : delta;
}

// The escort in the battle sea over real game time, the sea's navigation steering it; the player's
// ship sails with the first crew (1 unit a second, turning 4.5 degrees a second).
class EscortMotionTest : public EscortFixture {
 protected:
  MovePlayerController& helm() { return component<MovePlayerController>("/Player"); }
  SceneObject& ship() { return object(kEscort); }
  // Runs up to `seconds` until the check holds; false when it never did.
  template <typename Check>
  bool runUntil(double seconds, Check check) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (check()) return true;
      frames(1);
    }
    return check();
  }
};

TEST_F(EscortMotionTest, ItFollowsThePlayerThroughATurn) {
  start(inService(Port::kFollow));
  quietSea();
  helm().clickForvardOn();
  run(25);
  EXPECT_LT(distance(kEscort, "/Player/PosFollowShipUnit"), 12.0f) << "closed up behind the player's ship";
  float before = yawOf(ship());
  helm().clickRightOn();
  run(40);  // 180 degrees
  helm().clickRightOff();
  run(25);
  EXPECT_GT(turned(before, yawOf(ship())), 150.0f) << "it came round with the player";
  EXPECT_LT(turned(yawOf(object("/Player")), yawOf(ship())), 20.0f) << "on the player's heading";
  EXPECT_LT(distance(kEscort, "/Player/PosFollowShipUnit"), 12.0f);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth()) << "it kept clear of the player's hull";
}

TEST_F(EscortMotionTest, OnPatrolItSailsRoundTheCirclingPatrolPoint) {
  start(inService(Port::kPatrol));
  quietSea();
  ASSERT_TRUE(runUntil(90, [&] { return distance(kEscort, "/PatrolCircle/PatrolPoint") < 12.0f; }));
  Vector3 centre = at("/PatrolCircle");
  auto bearing = [&] {
    Vector3 offset = at(kEscort) - centre;
    return std::atan2(offset.x, offset.z) * 180.0f / 3.14159265f;
  };
  float from = bearing();
  run(90);  // a quarter turn of the point
  EXPECT_LT(distance(kEscort, "/PatrolCircle/PatrolPoint"), 12.0f);
  EXPECT_NEAR(turned(from, bearing()), 90.0f, 15.0f);
}

TEST_F(EscortMotionTest, HitToThirtyItSailsHomeAndIsMadeWholeInTheBerthsRepairZone) {
  start(inService(Port::kFollow));
  quietSea();
  run(3);
  escort().TakeDamage(95.0f);
  ASSERT_EQ(stored().plSumShipUnitRegim, Port::kHome);
  ASSERT_TRUE(runUntil(120, [&] { return escort().healthShipUnit == escort().startHealth(); }))
      << "still at " << escort().healthShipUnit << ", " << distance(kEscort, "/EscortBerth") << " from the berth";
  EXPECT_LT(distance(kEscort, "/BerthRepair"), 14.0f + 7.0f) << "its hull in the zone's 14 units";
  EXPECT_TRUE(escort()._fireEffect->activeSelf());
  EXPECT_TRUE(escort().statusActiveShipUnit);
}

// An enemy lying abeam of the escort in open water (land in a sensor's volume would clear
// its flag): each fires its broadside at the other.
TEST_F(EscortMotionTest, ItsBroadsideSinksAnEnemyInRangeWhileTheEnemysGunsFireOnIt) {
  start(inService(Port::kHome));
  quietSea();
  escort().statusActiveShipUnit = false;  // lying still
  ship().getComponent<NavigationAgent>()->warp({-200, 0, -330});
  frames(2);
  SceneObject& enemy = object("/Enemy1");
  Vector3 starboard = ship().transform().right();
  enemy.transform().setPosition(at(kEscort) + starboard * 18.0f);
  enemy.transform().setRotation(ship().transform().rotation());
  enemy.setActive(true);
  frames(1);
  enemy.getComponent<NavigationAgent>()->isStopped = true;
  StateNPCAtackPlayer& target = *enemy.getComponent<StateNPCAtackPlayer>();
  target.health = 45.0f;
  int sunk = stored().plSumEnemyDie;
  Handle<SceneObject> hull = enemy.handle();

  ASSERT_TRUE(runUntil(40, [&] { return !hull; })) << "enemy at " << target.health;
  EXPECT_EQ(stored().plSumEnemyDie, sunk + 1);
  EXPECT_LT(escort().healthShipUnit, escort().startHealth()) << "the enemy's guns fired on the escort";
  EXPECT_TRUE(escort().afloat());
}

TEST_F(EscortMotionTest, ItsSensorSeesEnemiesOnlyAndALoadedGunFiresEvenOnTheWayHome) {
  start(inService(Port::kHome));
  quietSea();
  run(1);
  hitGunsUnitRight& sensor = *ship().child("rightGuns")->getComponent<hitGunsUnitRight>();
  AttackUnitGunRight& gun = *ship().child("rightGuns")->child("GunMid")->getComponent<AttackUnitGunRight>();
  // The player's ship in the volume clears the flag on its report.
  object("/Player").transform().setPosition(at(kEscort) + ship().transform().right() * 15.0f);
  frames(3);
  EXPECT_FALSE(sensor._canFireUnitGR);
  EXPECT_TRUE(gun.loaded());
  object("/Player").transform().setPosition({-300, 0, 100});
  // An enemy there raises it, and the loaded gun fires while the escort sails home.
  SceneObject& enemy = object("/Enemy2");
  enemy.setActive(true);
  frames(1);
  enemy.getComponent<NavigationAgent>()->isStopped = true;
  ASSERT_TRUE(runUntil(5, [&] {
    enemy.transform().setPosition(at(kEscort) + ship().transform().right() * 15.0f);
    return sensor._canFireUnitGR;
  }));
  frames(2);
  EXPECT_FALSE(gun.loaded()) << "fired and reloading";
  EXPECT_GT(gun.fireRateUnitGR, 14.0f);
  EXPECT_EQ(stored().plSumShipUnitRegim, Port::kHome);
}

// An enemy off the escort's left beam raises the left sensor alone: the left gun fires and
// the right one, which hears only its own sensor, stays loaded.
TEST_F(EscortMotionTest, AnEnemyOffTheLeftBeamDrawsTheLeftGunsOnly) {
  start(inService(Port::kHome));
  quietSea();
  run(1);
  hitGunsUnitLeft& port = *ship().child("leftGuns")->getComponent<hitGunsUnitLeft>();
  hitGunsUnitRight& starboard = *ship().child("rightGuns")->getComponent<hitGunsUnitRight>();
  AttackUnitGunLeft& portGun = *ship().child("leftGuns")->child("GunMid")->getComponent<AttackUnitGunLeft>();
  AttackUnitGunRight& starboardGun = *ship().child("rightGuns")->child("GunMid")->getComponent<AttackUnitGunRight>();
  SceneObject& enemy = object("/Enemy2");
  enemy.setActive(true);
  frames(1);
  enemy.getComponent<NavigationAgent>()->isStopped = true;
  ASSERT_TRUE(runUntil(5, [&] {
    enemy.transform().setPosition(at(kEscort) - ship().transform().right() * 15.0f);
    return port._canFireUnitGL;
  }));
  frames(2);
  EXPECT_FALSE(starboard._canFireUnitGR);
  EXPECT_FALSE(portGun.loaded()) << "fired and reloading";
  EXPECT_GT(portGun.fireRateUnitGL, 14.0f);
  EXPECT_TRUE(starboardGun.loaded());
  EXPECT_EQ(starboardGun.fireRateUnitGR, 0.0f);
}

TEST_F(EscortMotionTest, BatteriesAimOnlyAtEnemiesButTheirBallsHurtTheEscort) {
  start(inService(Port::kHome));
  quietSea();
  // In the south-west battery's range with no enemy about.
  escort().statusActiveShipUnit = false;
  ship().getComponent<NavigationAgent>()->warp({-60, 0, -95});
  run(8);
  const BattaryFireTrigger& battery = component<BattaryFireTrigger>("/BatterySouthWest");
  EXPECT_EQ(battery.curTargetUnit.get(), nullptr);
  int balls = 0;
  scene().forEachObject([&](SceneObject& o) {
    balls += o.name() == "YadroBattery" ? 1 : 0;
    return true;
  });
  EXPECT_EQ(balls, 0) << "no shot at the escort";
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth());

  SceneObject* ball = engine.templates().find("YadroBattery");
  ASSERT_NE(ball, nullptr);
  SceneObject& shot = scene().spawn(*ball, at(kEscort) + Vector3{4.65f, 0.5f, 0.0f}, Quaternion::identity());
  shot.getComponent<Rigidbody>()->useGravity = false;
  shot.getComponent<Rigidbody>()->setVelocity({-40.0f, 0.0f, 0.0f});
  frames(20);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth() - 20.0f) << "a battery ball that strikes it hurts";
}

}  // namespace
}  // namespace bs::test
