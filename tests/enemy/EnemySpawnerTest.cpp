#include "enemy/EnemySpawner.h"

#include <gtest/gtest.h>

#include "enemy/FleetFixture.h"
#include "level/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bs::test {
namespace {

class EnemySpawnerTest : public FleetFixture {
 protected:
  int ships() { return static_cast<int>(named("EnemyShip").size()); }
  // The sea with a spawner under a scaled parent instead of the plain one; its first
  // interval drawn from the roll.
  void loadScaled(double firstRoll) {
    force({0, firstRoll});
    loadSea(R"({"name": "Scaled", "position": [10, 2, -20], "scale": [2, 0, 0.5], "children": [
      {"name": "Spawner", "components": [{"type": "EnemySpawner", "EnemyPrefab": "EnemyShip", "radius": 100}]}]})");
    scene().remove(object("/Spawner"));
  }
  EnemySpawner& scaled() { return component<EnemySpawner>("/Scaled/Spawner"); }
};

TEST_F(EnemySpawnerTest, TheFirstShipComesAfterTheDrawnIntervalNeverAtTheStart) {
  struct Case {
    double roll;
    double seconds;
  };
  for (Case c : {Case{-10, 110}, Case{10, 130}, Case{0, 120}}) {
    force({c.roll});
    loadSea();
    run(c.seconds - 0.1);
    EXPECT_EQ(ships(), 0) << "roll " << c.roll;
    EXPECT_EQ(manager().curEnemyShip, 4);
    run(0.2);
    EXPECT_EQ(ships(), 1) << "roll " << c.roll;
    EXPECT_EQ(manager().curEnemyShip, 5);
  }
}

// Spread per axis by the world scale: x twice, z half, and a vertical scale of 0 keeps
// the ship at the spawner's height.
TEST_F(EnemySpawnerTest, SpawnPointsFollowTheSpawnersWorldScale) {
  loadScaled(-10);
  force({0.6, 0.5, 0.8});
  run(110.1);
  std::vector<SceneObject*> spawned = named("EnemyShip");
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(scaled().spawnPoint({0.6f, 0.5f, 0.8f}), Vector3(130.0f, 2.0f, 20.0f));
  Vector3 at = spawned[0]->transform().position();
  EXPECT_NEAR(at.x, 130.0f, 1.0f);
  EXPECT_NEAR(at.y, 2.0f, 1e-4f);
  EXPECT_NEAR(at.z, 20.0f, 1.0f);
}

TEST_F(EnemySpawnerTest, NothingSpawnsWhileTimeStands) {
  force({-10});
  loadSea();
  run(50);
  engine.setTimeScale(0.0f);
  run(300);
  EXPECT_EQ(ships(), 0);
  engine.setTimeScale(1.0f);
  run(59.9);
  EXPECT_EQ(ships(), 0);
  run(0.2);
  EXPECT_EQ(ships(), 1);
}

// With 8 of 8 counted the spawner still sends a ninth, then stays off; the routine keeps
// drawing intervals, so a re-armed spawner sends its next ship at the end of one.
TEST_F(EnemySpawnerTest, AtTheMaximumItSendsOneMoreThenDisarmsUntilReArmed) {
  force({-10, 1, 0, 0, -10, -10});
  loadSea();
  manager().curEnemyShip = 8;
  run(110.1);
  EXPECT_EQ(ships(), 1);
  EXPECT_EQ(manager().curEnemyShip, 9);
  EXPECT_FALSE(spawner().spawnEnemy);
  run(115);
  EXPECT_EQ(ships(), 1) << "disarmed: the next attempt makes nothing";
  spawner().spawnEnemy = true;
  run(115);
  EXPECT_EQ(ships(), 2);
}

TEST_F(EnemySpawnerTest, ANewMeanIntervalCountsFromTheNextDraw) {
  force({0, 1, 0, 0, 0});
  loadSea();
  spawner().spawnRate = 80.0f;
  run(119.9);
  EXPECT_EQ(ships(), 0) << "the interval running was drawn at 120";
  run(0.2);
  EXPECT_EQ(ships(), 1);
  run(79.8);
  EXPECT_EQ(ships(), 1);
  run(0.3);
  EXPECT_EQ(ships(), 2);
}

}  // namespace
}  // namespace bs::test
