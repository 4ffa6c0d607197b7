/*
 * Checks how an enemy ship takes damage, burns and sinks, and what a sinking does to the stored
 * profile, the ship count and the spawner. A typical test stores a profile, loads the sea, spawns
 * a ship and hits it through TakeDamage or a real collision. The profile has to be stored before
 * loadSea and the spawn, because the ship's hit points depend on the level in it. The results are
 * read from the ship, the scene, the manager and the profile.
 */
#include "enemy/StateNPCAtackPlayer.h"

#include <gtest/gtest.h>

#include "enemy/EnemySpawner.h"
#include "enemy/FleetFixture.h"
#include "level/GameManager.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Picture.h"
#include "profile/Profile.h"
#include "shared/Tags.h"

namespace bs::test {
namespace {

class StateNPCAtackPlayerTest : public FleetFixture {
 protected:
  // A ship well away from the player, so it neither rams nor fires while a test hits it.
  StateNPCAtackPlayer& farShip() { return spawnEnemy({0, 0, 200}); }
  // The fill is the share of the starting health that is left: 30 of 120 points give 0.25.
  float bar(StateNPCAtackPlayer& ship) { return ship.healthBarNPC->fill; }
  bool shown(StateNPCAtackPlayer& ship, const char* child) {
    return ship.object().child(child)->activeSelf();
  }
  void storeSunk(int sunk, int hundreds, int level = 1) {
    PlResObj record;
    record.plObjGameLavelCur = level;
    record.plSumEnemyDie = sunk;
    record.plSumEnemyDie100 = hundreds;
    store(record);
  }
};

TEST_F(StateNPCAtackPlayerTest, HitPointsFollowTheLevel) {
  struct Case {
    int level;
    float health;
  };
  // Levels 1 to 15 give 120 plus 20 for each level above the first, so level 7 gives 120 + 6 * 20
  // = 240. Levels 0, -3 and 16 lie outside that range and get 120.
  for (Case c : {Case{0, 120}, Case{1, 120}, Case{2, 140}, Case{7, 240}, Case{15, 400}, Case{16, 120},
                 Case{-3, 120}}) {
    storeSunk(0, 0, c.level);
    loadSea();
    StateNPCAtackPlayer& ship = farShip();
    EXPECT_FLOAT_EQ(ship.startHealth(), c.health) << "level " << c.level;
    EXPECT_FLOAT_EQ(ship.health, c.health) << "level " << c.level;
  }
}

TEST_F(StateNPCAtackPlayerTest, AfloatTheShipShowsNeitherFireNorExplosionAndAFullBar) {
  storeSunk(0, 0);
  loadSea();
  StateNPCAtackPlayer& ship = farShip();
  EXPECT_FALSE(shown(ship, "FireSmokeNPC"));
  EXPECT_FALSE(shown(ship, "ExplosiveSmokeNPC"));
  EXPECT_FLOAT_EQ(bar(ship), 1.0f);
}

TEST_F(StateNPCAtackPlayerTest, BurnsAtThirtyAndSinksAtExactlyZeroLeavingAWreckWhereItSank) {
  storeSunk(4, 0);
  loadSea();
  StateNPCAtackPlayer& ship = spawnEnemy({30, 0, 200}, 90.0f);
  // Stopping the agent keeps the ship from sailing off during the 30 frames below.
  ship.getComponent<NavigationAgent>()->isStopped = true;
  // At level 1 the ship has 120 points: 89 off leaves 31, one above the burning limit, and the
  // next single point reaches 30.
  ship.TakeDamage(89.0f);
  EXPECT_FLOAT_EQ(ship.health, 31.0f);
  EXPECT_FALSE(shown(ship, "FireSmokeNPC"));
  ship.TakeDamage(1.0f);
  EXPECT_TRUE(shown(ship, "FireSmokeNPC")) << "30 left: burning";
  EXPECT_FLOAT_EQ(bar(ship), 0.25f);
  frames(30);
  EXPECT_TRUE(shown(ship, "FireSmokeNPC")) << "the fire stays";
  const Transform& marker = ship.object().child("WreckPoint")->transform();
  // Copied before the last hit, since the marker is a child of the ship and goes with it.
  Vector3 sankAt = marker.position();
  float heading = marker.eulerAngles().y;
  EXPECT_TRUE(named("EnemyWreck").empty());

  // Takes exactly the 30 points left, so reaching zero is enough to sink. The wreck, the profile
  // and the count change within this call; the ship's object leaves the scene by the next frame.
  ship.TakeDamage(30.0f);
  EXPECT_FALSE(ship.afloat());
  EXPECT_TRUE(ship.removed());
  std::vector<SceneObject*> wrecks = named("EnemyWreck");
  ASSERT_EQ(wrecks.size(), 1u);
  EXPECT_LT(Vector3::distance(wrecks[0]->transform().position(), sankAt), 1e-3f);
  EXPECT_NEAR(wrecks[0]->transform().eulerAngles().y, heading, 1e-3f);
  EXPECT_EQ(stored().plSumEnemyDie, 5);
  // The scene starts with a count of 4, and a ship spawned by the fixture does not add to it, so
  // one sinking leaves 3.
  EXPECT_EQ(manager().curEnemyShip, 3);
  frames(1);
  EXPECT_TRUE(named("EnemyShip").empty()) << "the ship and its children are gone";
}

// Two balls arriving in the same physics step, then a ramming contact: the ship sinks once.
TEST_F(StateNPCAtackPlayerTest, TwoHitsInOneStepSinkTheShipOnce) {
  storeSunk(0, 0);
  loadSea();
  StateNPCAtackPlayer& ship = farShip();
  // Leaves 5 points, so the balls' damage is enough to finish the ship.
  ship.TakeDamage(ship.health - 5.0f);
  SceneObject* ball = engine.templates().find("YadroNPC");
  ASSERT_NE(ball, nullptr);
  Vector3 at = ship.transform().position();
  // Five steps' flight from the hull's side (0.85 off the middle) at 0.8 a step: each ball's
  // volume and its solid meet the hull in the same step.
  for (float offset : {-1.0f, 1.0f}) {
    // The two balls fly side by side, 2 units apart along the hull; without gravity they keep
    // their height and speed.
    SceneObject& copy = scene().spawn(*ball, at + Vector3{4.85f, 0.5f, offset}, Quaternion::identity());
    copy.getComponent<Rigidbody>()->useGravity = false;
    copy.getComponent<Rigidbody>()->setVelocity({-40.0f, 0.0f, 0.0f});
  }
  std::vector<SceneObject*> flying = named("YadroNPC");
  ASSERT_EQ(flying.size(), 2u);
  Handle<SceneObject> first = flying[0]->handle(), second = flying[1]->handle();
  // Handles turn false once their object is gone, so the loop can wait for the sinking without
  // touching a dead ship; it gives up after 30 frames.
  Handle<SceneObject> hull = ship.object().handle();
  int steps = 0;
  while (hull && steps++ < 30) frames(1);
  ASSERT_FALSE(hull) << "the balls sank the ship";
  EXPECT_FALSE(first->activeSelf()) << "both balls struck the hull in the same step";
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(named("EnemyWreck").size(), 1u);
  EXPECT_EQ(stored().plSumEnemyDie, 1);
  EXPECT_EQ(manager().curEnemyShip, 3);
  // Gives any contact still to be reported time to arrive; a second sinking would show as another
  // wreck or a count of 2.
  frames(2);
  EXPECT_EQ(named("EnemyWreck").size(), 1u);
  EXPECT_EQ(manager().curEnemyShip, 3);
}

TEST_F(StateNPCAtackPlayerTest, EveryHundredthSinkingRaisesTheBlockCounter) {
  struct Case {
    int before, hundredsBefore, after, hundredsAfter;
  };
  // The counter rises only when the new total is a multiple of 100: 99 to 100 raises it, while 100
  // to 101 leaves it at 1.
  for (Case c : {Case{99, 0, 100, 1}, Case{98, 0, 99, 0}, Case{100, 1, 101, 1}, Case{199, 1, 200, 2},
                 Case{0, 0, 1, 0}}) {
    storeSunk(c.before, c.hundredsBefore);
    loadSea();
    farShip().TakeDamage(1000.0f);
    EXPECT_EQ(stored().plSumEnemyDie, c.after) << "from " << c.before;
    EXPECT_EQ(stored().plSumEnemyDie100, c.hundredsAfter) << "from " << c.before;
  }
}

// The profile is read again before the count changes: what others saved meanwhile stays.
TEST_F(StateNPCAtackPlayerTest, ASinkingKeepsWhatOthersSavedSinceTheLevelBegan) {
  storeSunk(10, 0);
  loadSea();
  StateNPCAtackPlayer& ship = farShip();
  PlResObj later = stored();
  later.plObjResGold = 77;
  later.plSumEnemyDie = 12;
  // Saved after the ship was spawned. A sinking counted from the older record would give 11 and
  // lose the gold; read afresh, 12 becomes 13.
  store(later);
  ship.TakeDamage(500.0f);
  EXPECT_EQ(stored().plObjResGold, 77);
  EXPECT_EQ(stored().plSumEnemyDie, 13);
}

TEST_F(StateNPCAtackPlayerTest, ASinkingLowersTheCountNeverBelowZeroAndReArmsTheSpawnerBelowTheMaximum) {
  struct Case {
    int count, maximum;
    int countAfter;
    bool armedAfter;
  };
  // The count is lowered first and then compared with the maximum: 9 of 8 becomes 8, which is not
  // below 8, so the spawner stays off. With 0 of 0 the count stays at 0 and is not below the
  // maximum either.
  for (Case c : {Case{9, 8, 8, false}, Case{8, 8, 7, true}, Case{1, 8, 0, true}, Case{0, 8, 0, true},
                 Case{0, 0, 0, false}}) {
    storeSunk(0, 0);
    loadSea();
    StateNPCAtackPlayer& ship = farShip();
    manager().curEnemyShip = c.count;
    manager().maxEnemyShip = c.maximum;
    // Switched off first, so that a true value afterwards can only come from the sinking.
    spawner().spawnEnemy = false;
    ship.TakeDamage(1000.0f);
    EXPECT_EQ(manager().curEnemyShip, c.countAfter) << c.count << " of " << c.maximum;
    EXPECT_EQ(spawner().spawnEnemy, c.armedAfter) << c.count << " of " << c.maximum;
  }
}

// Ramming is felt from land, other ships and the player; the sea itself costs nothing.
TEST_F(StateNPCAtackPlayerTest, CollisionsCostFiftyExceptWithTheSea) {
  struct Case {
    std::string_view tag;
    bool kinematic;
    float loss;
  };
  // An untagged body costs nothing either, so the loss depends on the tag and not on contact
  // alone.
  for (Case c : {Case{Tags::kGrund, false, 50}, Case{Tags::kEnemy, true, 50}, Case{Tags::kUnit, true, 50},
                 Case{Tags::kWater, false, 0}, Case{"", true, 0}}) {
    storeSunk(0, 0);
    loadSea();
    StateNPCAtackPlayer& ship = farShip();
    float before = ship.health;
    SceneObject& rock = scene().createObject("Rock");
    rock.setTag(std::string(c.tag));
    // The box is 6 deep and centred 4.5 ahead, so its near face lies 1.5 from the ship's middle
    // and it overlaps the hull at once. The loss is still 50 after three frames: lasting contact
    // is not charged again.
    rock.transform().setPosition(ship.transform().position() + Vector3{0, 1, 4.5f});
    auto& box = rock.addComponent<BoxCollider>();
    box.size = {6, 4, 6};
    if (c.kinematic) rock.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
    frames(3);
    EXPECT_FLOAT_EQ(before - ship.health, c.loss) << "tag \"" << c.tag << "\"";
  }
}

}  // namespace
}  // namespace bs::test
