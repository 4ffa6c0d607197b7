// Level 1 at war: ten enemy ships fighting the player's ship and four coastal batteries,
// headless, as the game runs it (physics, navigation, every component type).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "HeadlessLevel.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "level/GameManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace bs {
namespace {

constexpr float kFrame = HeadlessLevel::kFrame;
constexpr int kEnemyShips = 10;

class Battle {
 public:
  Battle() : level("fleet-bench", "2", PlResObj{}), physics(level.physics), engine(level.engine) { arm(); }

  // Eight more ships round the player (two lie in the level), two more batteries on the
  // shore, the player's right broadside firing; no ship sinks while it is measured.
  void arm() {
    Scene& scene = engine.scene();
    SceneObject* ship = engine.templates().find("EnemyShip");
    SceneObject* battery = engine.templates().find("CoastalBatteryTrigger");
    // The fight off the island's south-west shore, in reach of its battery there.
    SceneObject& own = *scene.findWithTag("Player");
    own.transform().setPosition({-60, 0, -100});
    Vector3 player = own.transform().position();
    for (int i = 0; i < kEnemyShips - 2; ++i) {
      float angle = 0.785f * static_cast<float>(i);
      float distance = 70.0f + 12.0f * static_cast<float>(i);
      scene.spawn(*ship, player + Vector3{distance * std::sin(angle), 0, distance * std::cos(angle)},
                  Quaternion::identity());
    }
    scene.spawn(*battery, {-66, 0.5f, 0}, Quaternion::identity());
    scene.spawn(*engine.templates().find("CoastalBattery"), {0, 0.5f, -57}, Quaternion::identity());
    scene.findComponent<GameManager>()->curEnemyShip = kEnemyShips;
    auto* guns = scene.findComponent<FirePlayerGunsController>();
    guns->FireRightOn();
    scene.findComponent<MovePlayerController>()->OnFireRightShipPlayer();
    engine.frame(kFrame);
    // No sinking or lost hull ends the fight while it is measured.
    for (StateNPCAtackPlayer* enemy : scene.findComponents<StateNPCAtackPlayer>()) enemy->health = 1e9f;
    scene.findComponent<MovePlayerController>()->healthcheckCurrent = 1e9f;
  }
  Scene& scene() { return engine.scene(); }

  HeadlessLevel level;
  PhysicsWorld& physics;
  Engine& engine;
};

void FleetBattleFrame(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 600; ++i) battle.engine.frame(kFrame);  // ten seconds to close in
  for (auto _ : state) battle.engine.frame(kFrame);
  state.counters["contacts"] = static_cast<double>(battle.physics.contactCount());
  state.counters["bodies"] = static_cast<double>(battle.physics.bodyCount());
  state.counters["enemies"] = static_cast<double>(battle.scene().findComponents<StateNPCAtackPlayer>().size());
  state.counters["simulated_x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(FleetBattleFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// What one enemy ship's own components cost in a frame: its steering step and the cycle of
// its six guns (the crowd, physics and contacts are shared and measured above).
void OneEnemyFrame(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 600; ++i) battle.engine.frame(kFrame);
  StateNPCAtackPlayer* enemy = battle.scene().findComponent<StateNPCAtackPlayer>();
  std::vector<Component*> parts;
  enemy->object().scene().forEachObject([&](SceneObject& object) {
    for (SceneObject* at = &object; at; at = at->parent()) {
      if (at == &enemy->object()) {
        for (const auto& component : object.components()) parts.push_back(component.get());
        break;
      }
    }
    return true;
  });
  for (auto _ : state) {
    enemy->onFixedStep();
    for (Component* part : parts) part->onFrame();
  }
}
BENCHMARK(OneEnemyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace bs
