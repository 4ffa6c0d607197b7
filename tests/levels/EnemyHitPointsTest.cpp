#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "enemy/EnemySpawner.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "levels/EveryLevelFixture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shared/Scenes.h"
#include "shared/Tags.h"
#include "zones/resWreckage.h"

namespace bs::test {
namespace {

// The three ways an enemy ship comes into a level.
enum class Arrival { PlacedAtStart, Spawned, WreckAmbush };

const char* nameOf(Arrival arrival) {
  switch (arrival) {
    case Arrival::PlacedAtStart: return "PlacedAtStart";
    case Arrival::Spawned: return "Spawned";
    case Arrival::WreckAmbush: return "WreckAmbush";
  }
  return "";
}

// Every enemy ship starts with 100 + 20 x the level's number of hit points, however it came:
// placed in the scene, sent by the spawner, or sprung from a wreck's ambush.
class EnemyHitPointsTest : public EveryLevelFixture, public ::testing::WithParamInterface<std::tuple<int, Arrival>> {
 protected:
  void SetUp() override { loadLevel(std::get<0>(GetParam())); }

  std::vector<StateNPCAtackPlayer*> enemies(bool hiddenToo) {
    return scene().findComponents<StateNPCAtackPlayer>(hiddenToo);
  }

  std::vector<StateNPCAtackPlayer*> arrived(Arrival arrival) {
    switch (arrival) {
      case Arrival::PlacedAtStart: return enemies(false);
      case Arrival::Spawned: return spawned();
      case Arrival::WreckAmbush: return ambushers();
    }
    return {};
  }

  // One ship of the spawner's, as its routine sends them.
  std::vector<StateNPCAtackPlayer*> spawned() {
    std::vector<StateNPCAtackPlayer*> before = enemies(true);
    EnemySpawner* spawner = scene().findComponent<EnemySpawner>();
    if (!spawner) return {};
    spawner->CreateNewEnemy();
    frames(1);  // its start
    std::vector<StateNPCAtackPlayer*> fresh;
    for (StateNPCAtackPlayer* ship : enemies(true)) {
      if (std::find(before.begin(), before.end(), ship) == before.end()) fresh.push_back(ship);
    }
    return fresh;
  }

  // The player's ship sails onto the first wreck, which shows its two hidden ships.
  std::vector<StateNPCAtackPlayer*> ambushers() {
    resWreckage* wreck = scene().findComponent<resWreckage>();
    SceneObject* player = scene().findWithTag(Tags::kPlayer);
    if (!wreck || !player) return {};
    std::vector<SceneObject*> hidden;
    for (const Handle<SceneObject>* ambusher : {&wreck->posEnemy1, &wreck->posEnemy2}) {
      if (SceneObject* ship = ambusher->get()) hidden.push_back(ship);
    }
    if (hidden.empty()) return {};
    player->transform().setPosition(wreck->transform().position());
    // The wreck is taken away once picked up: its first ship shows that it was.
    for (int frame = 0; frame < 10 && !hidden.front()->activeInHierarchy(); ++frame) frames(1);
    frames(1);  // the ambushers' starts
    std::vector<StateNPCAtackPlayer*> shown;
    for (SceneObject* ship : hidden) {
      StateNPCAtackPlayer* enemy = ship->getComponent<StateNPCAtackPlayer>();
      if (enemy && ship->activeInHierarchy()) shown.push_back(enemy);
    }
    return shown;
  }
};

TEST_P(EnemyHitPointsTest, StartWithTheLevelsHitPoints) {
  auto [level, arrival] = GetParam();
  std::vector<StateNPCAtackPlayer*> ships = arrived(arrival);
  ASSERT_FALSE(ships.empty()) << where() << ": no enemy ship came " << nameOf(arrival);
  float expected = 100.0f + 20.0f * static_cast<float>(level);
  for (const StateNPCAtackPlayer* ship : ships) {
    EXPECT_EQ(ship->health, expected) << where(ship->object()) << ", " << nameOf(arrival);
    EXPECT_EQ(ship->startHealth(), expected) << where(ship->object()) << ", " << nameOf(arrival);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyHitPointsTest,
                         ::testing::Combine(::testing::Range(1, Scenes::kLevels + 1),
                                            ::testing::Values(Arrival::PlacedAtStart, Arrival::Spawned,
                                                              Arrival::WreckAmbush)),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) + nameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace bs::test
