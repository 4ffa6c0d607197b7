#include <gtest/gtest.h>

#include "enemy/AttackNPCGunLeft.h"
#include "enemy/AttackNPCGunRight.h"
#include "enemy/FleetFixture.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "enemy/hitGunsNPCLeft.h"
#include "enemy/hitGunsNPCRight.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "shared/Tags.h"

namespace bs::test {
namespace {

// One enemy ship lying still at (0, 0, 200) heading +x, so its right broadside faces -z.
class EnemyGunsTest : public FleetFixture {
 protected:
  void SetUp() override {
    loadSea();
    ship = &spawnEnemy({0, 0, 200}, 90.0f);
    ship->getComponent<NavigationAgent>()->isStopped = true;
  }
  hitGunsNPCRight& right() { return *ship->object().child("rightGuns")->getComponent<hitGunsNPCRight>(); }
  hitGunsNPCLeft& left() { return *ship->object().child("leftGuns")->getComponent<hitGunsNPCLeft>(); }
  AttackNPCGunRight& gun(const char* name) {
    return *ship->object().child("rightGuns")->child(name)->getComponent<AttackNPCGunRight>();
  }
  // A kinematic box with that tag, 15 units off the ship's side given by zOffset.
  SceneObject& boat(std::string_view tag, float zOffset) {
    SceneObject& b = scene().createObject("Boat" + std::string(tag));
    b.setTag(std::string(tag));
    b.transform().setPosition({0, 0, 200 + zOffset});
    auto& box = b.addComponent<BoxCollider>();
    box.size = {4, 2.2f, 4};
    box.center = {0, 1.3f, 0};
    b.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
    return b;
  }
  // Sensor tests hold their fire: the ship's own balls in the volume would have the last word.
  void silenceGuns() {
    for (const char* side : {"leftGuns", "rightGuns"}) {
      for (const auto& g : ship->object().child(side)->children()) g->setActive(false);
    }
  }

  StateNPCAtackPlayer* ship = nullptr;
};

TEST_F(EnemyGunsTest, ASensorRaisesItsFlagForThePlayerAndTheEscortOnly) {
  struct Case {
    std::string_view tag;
    bool raised;
  };
  silenceGuns();
  for (Case c : {Case{Tags::kPlayer, true}, Case{Tags::kUnit, true}, Case{Tags::kEnemy, false},
                 Case{Tags::kAmm, false}}) {
    SceneObject& b = boat(c.tag, -15);
    frames(3);
    EXPECT_EQ(right()._canFireEnemyGR, c.raised) << c.tag;
    EXPECT_FALSE(left()._canFireEnemyGL) << "the other side sees nothing";
    scene().remove(b);
    frames(3);
    EXPECT_FALSE(right()._canFireEnemyGR) << c.tag << " left";
  }
}

// The mirror of the right-hand cases: a target off the left beam raises the left flag
// alone, the left guns fire at it and the right guns, which hear only their own sensor,
// stay loaded.
TEST_F(EnemyGunsTest, ATargetOffTheLeftBeamDrawsTheLeftGunsOnly) {
  boat(Tags::kPlayer, 15);
  frames(3);
  EXPECT_TRUE(left()._canFireEnemyGL);
  EXPECT_FALSE(right()._canFireEnemyGR);
  for (const char* name : {"GunAft", "GunMid", "GunBow"}) {
    auto& port = *ship->object().child("leftGuns")->child(name)->getComponent<AttackNPCGunLeft>();
    EXPECT_GT(port.fireRateNPCGL, 14.0f) << name << " on the left fired on sight";
    EXPECT_EQ(gun(name).fireRateNPCGR, 0.0f) << name << " on the right held fire";
    EXPECT_TRUE(gun(name).loaded()) << name;
  }
}

// The player's ship carries a collision sensor of its own, a volume round its hull; a
// volume has no say, so the ship is still seen.
TEST_F(EnemyGunsTest, TheTargetsOwnSensorVolumeDoesNotHideIt) {
  silenceGuns();
  SceneObject& target = boat(Tags::kPlayer, -15);
  SceneObject& sensor = scene().createObject("Sensor", &target);
  auto& volume = sensor.addComponent<BoxCollider>();
  volume.size = {14, 6, 30};
  volume.isTrigger = true;
  frames(3);
  EXPECT_TRUE(right()._canFireEnemyGR);
}

TEST_F(EnemyGunsTest, AnEnemyLeavingDoesNotClearTheFlagThePlayerLeavingDoes) {
  silenceGuns();
  SceneObject& target = boat(Tags::kPlayer, -15);
  frames(3);
  ASSERT_TRUE(right()._canFireEnemyGR);
  SceneObject& other = boat(Tags::kEnemy, -25);
  frames(3);
  // Stay reports of the player and the other ship both come each step; take the ship
  // away and the last word is the player's.
  other.transform().setPosition({0, 0, -300});
  frames(3);
  EXPECT_TRUE(right()._canFireEnemyGR) << "an enemy leaving leaves the flag up";
  right()._canFireEnemyGR = true;
  target.transform().setPosition({0, 0, -300});
  frames(2);
  EXPECT_FALSE(right()._canFireEnemyGR);
}

// Frames of a quarter second make the countdown land on exactly 0: the gun still reloads
// and fires on the frame after, 15 s and one frame after the first shot.
TEST_F(EnemyGunsTest, ACountdownLandingExactlyOnZeroCountsAsLoaded) {
  boat(Tags::kPlayer, -15);
  frames(3);
  ASSERT_TRUE(right()._canFireEnemyGR);
  AttackNPCGunRight& g = gun("GunMid");
  ASSERT_GT(g.fireRateNPCGR, 0.0f) << "fired on sight";
  // Keep the sensor's word fixed: the balls of the shot pass through the volume.
  scene().remove(*named("YadroNPC")[0]);
  EXPECT_NEAR(g.fireRateNPCGR, 15.0f, 0.05f);
  g.fireRateNPCGR = 15.0f;
  int frame = 0;
  while (g.fireRateNPCGR != 0.0f && frame < 100) {
    engine.frame(0.25f);
    right()._canFireEnemyGR = true;
    ++frame;
  }
  ASSERT_EQ(g.fireRateNPCGR, 0.0f) << "exactly zero after " << frame << " frames";
  EXPECT_EQ(frame, 60);
  EXPECT_FALSE(g.loaded());
  engine.frame(0.25f);
  EXPECT_FLOAT_EQ(g.fireRateNPCGR, 15.0f) << "fired again on the next frame";
}

TEST_F(EnemyGunsTest, TheFlashShowsForASecondAfterAShotAndTheReloadTimeIsTheScenes) {
  AttackNPCGunRight& g = gun("GunBow");
  g.curFireRateNPCGR = 4.0f;
  SceneObject& flash = *g.spriteFireNPCGR;
  EXPECT_FALSE(flash.activeSelf());
  boat(Tags::kPlayer, -15);
  frames(3);
  ASSERT_TRUE(flash.activeSelf());
  run(0.95);
  EXPECT_TRUE(flash.activeSelf());
  run(0.1);
  EXPECT_FALSE(flash.activeSelf()) << "hidden once its countdown is spent";
  std::vector<double> fired;
  float last = g.fireRateNPCGR;
  for (int f = 0; f < 60 * 9; ++f) {
    frames(1);
    if (g.fireRateNPCGR > last) fired.push_back(f / 60.0);
    last = g.fireRateNPCGR;
  }
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_NEAR(fired[1] - fired[0], 4.0, 2.5 / 60.0) << "4 s and one or two frames";
}

}  // namespace
}  // namespace bs::test
