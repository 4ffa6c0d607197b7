// Level 1 as it ships, headless (physics, navigation, every component type), with the
// player's ship firing its broadsides without a pause: how many seconds of game time one
// second of wall time runs. The budget is at least 500.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "HeadlessLevel.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace bs {
namespace {

constexpr float kReload = 1.0f;  // crew reload time, seconds: a broadside a second

PlResObj quickCrew() {
  PlResObj crew;
  crew.plControlSpeed = 10.0f;
  crew.plControlRotate = 4.5f;
  crew.plControlReload = kReload;
  return crew;
}

class FiringLevel {
 public:
  FiringLevel() : level("level-bench", "2", quickCrew()) {
    helm = level.scene().findComponent<MovePlayerController>();
    guns = level.scene().findComponent<FirePlayerGunsController>();
    if (!helm || !guns) throw std::runtime_error("level 1 has no player's ship");
    helm->clickForvardOn();
    helm->clickRightOn();  // circling, so the ship stays in the level
    guns->FireRightOn();
    helm->OnFireRightShipPlayer();
  }

  void frame() {
    // Kept afloat: a sunk ship would stop game time.
    helm->healthcheckCurrent = 100.0f;
    level.frame();
  }
  std::size_t objects() { return level.scene().objectCount(); }

  HeadlessLevel level;
  MovePlayerController* helm = nullptr;
  FirePlayerGunsController* guns = nullptr;
};

void BM_Level1PlayerFiring(benchmark::State& state) {
  FiringLevel level;
  for (int i = 0; i < 600; ++i) level.frame();  // ten seconds in: balls in flight, effects alive
  for (auto _ : state) level.frame();
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * HeadlessLevel::kFrame, benchmark::Counter::kIsRate);
  state.counters["objects"] = static_cast<double>(level.objects());
}
BENCHMARK(BM_Level1PlayerFiring)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace bs
