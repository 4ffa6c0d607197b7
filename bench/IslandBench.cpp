// The island's purchases: opening the island menu (load, labels, forecast) and raising a
// building (load, checks, change, save, labels and objects), each well inside a frame. The
// farm's raise is timed, the one that loads the profile first.
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "HeadlessLevel.h"
#include "Percentiles.h"
#include "island/InterfaceOstrov.h"

namespace {

bs::PlResObj islandProfile() {
  bs::PlResObj record;
  record.plControlSpeed = 10;
  record.plControlRotate = 4.5f;
  record.plControlReload = 20;
  record.plObjGameLavelCur = 1;
  record.plObjResFerm = record.plObjResSamwill = record.plObjResQuarry = record.plObjResMine = 100000;
  record.plObjResGold = 100000;
  return record;
}

template <typename Act>
void timeIsland(benchmark::State& state, const char* name, Act&& act) {
  bs::HeadlessLevel level(name, "2", islandProfile());
  bs::InterfaceOstrov* island = level.scene().findComponent<bs::InterfaceOstrov>(true);
  if (!island) {
    state.SkipWithError("no island interface in level 1");
    return;
  }
  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds.push_back(act(*island));
  bs::reportPercentiles(state, milliseconds);
  if (level.engine.log().errorCount() > 0) state.SkipWithError(level.engine.log().text().c_str());
}

double elapsedMs(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_IslandMenuOpen(benchmark::State& state) {
  timeIsland(state, "island-open", [](bs::InterfaceOstrov& island) {
    auto start = std::chrono::steady_clock::now();
    island.OpenMenuOstrov();
    return elapsedMs(start);
  });
}
BENCHMARK(BM_IslandMenuOpen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_IslandRaise(benchmark::State& state) {
  timeIsland(state, "island-raise", [](bs::InterfaceOstrov& island) {
    // Untimed: the farm comes down again, so each pass raises it anew.
    bs::Profile::record().plObjBildungFerm = 0;
    bs::Profile::SaveProfile();
    auto start = std::chrono::steady_clock::now();
    island.bildingFerm();
    double spent = elapsedMs(start);
    benchmark::DoNotOptimize(bs::Profile::record().plObjBildungFerm);
    return spent;
  });
}
BENCHMARK(BM_IslandRaise)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
