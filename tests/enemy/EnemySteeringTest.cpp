#include <gtest/gtest.h>

#include "enemy/FleetFixture.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Scene.h"

namespace bs::test {
namespace {

class EnemySteeringTest : public FleetFixture {
 protected:
  void SetUp() override {
    PlResObj record;
    record.plObjGameLavelCur = 1;
    store(record);
  }
  static Vector3 destination(StateNPCAtackPlayer& ship) {
    return ship.getComponent<NavigationAgent>()->destination();
  }
  Vector3 point(const char* path) { return object(path).transform().position(); }
};

// Where a ship heads for one step, by where it lies: the attack points lie off the
// player's right bow (P) and left quarter (Z); (20, -22) is as far from one as the other.
TEST_F(EnemySteeringTest, FarShipsHeadForThePlayerNearOnesForTheNearerAttackPoint) {
  struct Case {
    Vector3 at;
    const char* target;
  };
  for (Case c : {Case{{0, 0, 120}, "/Player"}, Case{{0, 0, 40}, "/Player"}, Case{{30, 0, 10}, "/Player/PointP"},
                 Case{{-30, 0, -10}, "/Player/PointZ"}, Case{{0, 0, -35}, "/Player/PointZ"},
                 Case{{20, 0, -22}, "/Player"}}) {
    loadSea();
    StateNPCAtackPlayer& ship = spawnEnemy(c.at);
    ship.MoveToTarget();
    EXPECT_EQ(destination(ship), point(c.target)) << c.at.x << " " << c.at.z;
  }
}

// The whole approach: spawned far off, the ship closes, turns for the nearer attack point
// and its broadside opens on the player; each gun at most every 15 seconds.
TEST_F(EnemySteeringTest, ASpawnedShipClosesTurnsForAnAttackPointAndFiresItsBroadside) {
  // the first interval (110 s), then the direction: 120 units out along +x
  force({-10, 120.0 / 330.0, 0, 0});
  loadSea();
  run(110.1);
  std::vector<SceneObject*> ships = named("EnemyShip");
  ASSERT_EQ(ships.size(), 1u);
  auto& ship = *ships[0]->getComponent<StateNPCAtackPlayer>();
  EXPECT_NEAR(ship.transform().position().x, 120.0f, 3.0f);
  float start = ship.curDistAttack();

  double closedAt = -1;
  for (double t = 0; t < 120 && closedAt < 0; t += 0.5) {
    run(0.5);
    if (ship.curDistAttack() < 40.0f) closedAt = t;
  }
  ASSERT_GE(closedAt, 0) << "the ship closed from " << start;
  run(0.1);
  EXPECT_EQ(destination(ship), point("/Player/PointP")) << "the point on its own side";

  // From the first shot on, every gun's shots lie 15 s or more apart.
  std::vector<SceneObject*> guns;
  for (const char* side : {"leftGuns", "rightGuns"}) {
    for (const auto& gun : ship.object().child(side)->children()) guns.push_back(gun.get());
  }
  ASSERT_EQ(guns.size(), 6u);
  std::vector<std::vector<double>> shots(guns.size());
  std::vector<bool> flashing(guns.size(), false);
  for (int frame = 0; frame < 60 * 90; ++frame) {
    frames(1);
    double now = frame / 60.0;
    for (std::size_t i = 0; i < guns.size(); ++i) {
      bool lit = guns[i]->child("Flash")->activeSelf();
      if (lit && !flashing[i]) shots[i].push_back(now);
      flashing[i] = lit;
    }
  }
  int fired = 0;
  for (std::size_t i = 0; i < guns.size(); ++i) {
    fired += static_cast<int>(shots[i].size());
    for (std::size_t k = 1; k < shots[i].size(); ++k) {
      EXPECT_GE(shots[i][k] - shots[i][k - 1], 15.0 - 1e-6) << guns[i]->path();
    }
  }
  EXPECT_GT(fired, 0) << "the broadside opened; ship at " << ship.transform().position().x << " "
                      << ship.transform().position().z << " heading " << ship.transform().eulerAngles().y;
}

}  // namespace
}  // namespace bs::test
