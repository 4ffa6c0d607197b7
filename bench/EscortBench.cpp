// Level 1 headless with the escort ship following the player's ship through a fight with a
// wreck's two ambush ships, beside the same fight without an escort: what the escort (its
// steering, its six guns and their sensors, its balls) adds to a frame.
#include <benchmark/benchmark.h>

#include "HeadlessLevel.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "escort/StateUnitAtack.h"
#include "island/BuildingList.h"
#include "level/GameManager.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace bs {
namespace {

constexpr float kFrame = HeadlessLevel::kFrame;

PlResObj withEscort(bool escort) {
  PlResObj record;
  record.plObjGameLavelCur = 1;
  record.statusLavelParam = 1;
  for (int index = 0; index <= BuildingList::kPort; ++index) record.*BuildingList::at(index).snapshot = 1;
  record.plFlagShipUnitDie = escort ? 1 : 0;
  record.plSumShipUnitRegim = 1;  // follow
  return record;
}

class AmbushFight {
 public:
  explicit AmbushFight(bool escort) : level("escort-bench", "2", withEscort(escort)), engine(level.engine) {
    Scene& scene = engine.scene();
    // The player's ship circling off the second wreck, its right broadside firing, the
    // wreck's ambush ships and the level's two closing in, the escort (when there is one)
    // astern; no more ships come, so both runs fight the same fleet.
    engine.random().seed(7);
    scene.findPath("/EnemySpawner")->setActive(false);
    SceneObject& own = *scene.findWithTag("Player");
    own.transform().setPosition({-150, 0, -150});
    if (escort) scene.findPath("/ShipUnit1")->transform().setPosition({-160, 0, -175});
    for (const char* ambusher : {"/Wreck2Ambush1", "/Wreck2Ambush2"}) scene.findPath(ambusher)->setActive(true);
    scene.findComponent<GameManager>()->curEnemyShip += 2;
    auto* helm = scene.findComponent<MovePlayerController>();
    helm->clickForvardOn();
    helm->clickRightOn();
    helm->OnFireRightShipPlayer();
    scene.findComponent<FirePlayerGunsController>()->FireRightOn();
    engine.frame(kFrame);
    // Nothing sinks while the fight is measured.
    for (StateNPCAtackPlayer* enemy : scene.findComponents<StateNPCAtackPlayer>(true)) enemy->health = 1e9f;
    if (StateUnitAtack* unit = scene.findComponent<StateUnitAtack>(true)) unit->healthShipUnit = 1e9f;
    helm->healthcheckCurrent = 1e9f;
  }

  HeadlessLevel level;
  Engine& engine;
};

void AmbushFightFrame(benchmark::State& state) {
  bool escort = state.range(0) != 0;
  AmbushFight fight(escort);
  for (int i = 0; i < 1200; ++i) fight.engine.frame(kFrame);  // twenty seconds to close in
  for (auto _ : state) fight.engine.frame(kFrame);
  Scene& scene = fight.engine.scene();
  StateUnitAtack* unit = scene.findComponent<StateUnitAtack>();
  state.counters["escort_afloat"] = unit && unit->object().activeInHierarchy() ? 1.0 : 0.0;
  state.counters["enemies"] = static_cast<double>(scene.findComponents<StateNPCAtackPlayer>().size());
  state.counters["time_running"] = fight.engine.timeScale();
  state.counters["simulated_x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(AmbushFightFrame)->ArgName("escort")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace bs
