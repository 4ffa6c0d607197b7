// Each level that exists, loaded as the game loads it once the level has been played on this
// machine: its navigation mesh read from the cache file the first load wrote, not baked. Every
// load is made by a fresh game on the same data folder, so nothing comes from memory; the
// load is timed from the scene file to the end of the level's first frame. Budget: 150 ms a
// level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "profile/Profile.h"
#include "shared/Scenes.h"

namespace bs {
namespace {

// A headless game on the level select, the profile naming `level` as the level select does.
std::unique_ptr<Application> gameBeforeLevel(const BenchFolder& data, int level, std::string& error) {
  CommandLine options;
  options.headless = true;
  options.scene = std::to_string(Scenes::kLevelSelect);
  options.seed = 7;
  options.dataDir = data.path.string();
  auto application = std::make_unique<Application>(options, "broadside");
  application->engine().log().setEcho(false);
  if (auto failure = application->start()) {
    error = *failure;
    return nullptr;
  }
  Profile::record().plObjGameLavelCur = level;
  Profile::SaveProfile();
  return application;
}

bool loadLevel(Application& application, int level, std::string& error) {
  if (auto failure = application.engine().loadSceneNow(std::to_string(Scenes::ofLevel(level)))) {
    error = *failure;
    return false;
  }
  application.frame(kBenchFrame);
  return true;
}

void LevelLoadWithCachedMesh(benchmark::State& state) {
  int level = static_cast<int>(state.range(0));
  BenchFolder data;
  std::string error;
  NavigationWorld::BakeReport baked;
  {
    // The first load bakes and, being slower than the disk budget, writes the cache file.
    std::unique_ptr<Application> first = gameBeforeLevel(data, level, error);
    if (!first || !loadLevel(*first, level, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    baked = first->navigation()->lastBake();
  }
  std::vector<double> times;
  NavigationWorld::BakeReport mesh;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Application> game = gameBeforeLevel(data, level, error);
    state.ResumeTiming();
    BenchClock::time_point start = BenchClock::now();
    if (!game || !loadLevel(*game, level, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    double elapsed = millisecondsSince(start);
    times.push_back(elapsed);
    state.SetIterationTime(elapsed / 1000.0);
    state.PauseTiming();
    mesh = game->navigation()->lastBake();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["median_ms"] = median(times);
  state.counters["mesh_from_disk"] = mesh.source == NavMeshCache::Source::Disk ? 1 : 0;
  state.counters["mesh_ms"] = mesh.milliseconds;
  state.counters["bake_ms"] = baked.milliseconds;  // the first load's, for comparison
}

// Only the levels whose scenes are written: the others join as their files appear.
const bool kRegistered = [] {
  benchmark::internal::Benchmark* levels = nullptr;
  for (int level = 1; level <= Scenes::kLevels; ++level) {
    std::string scene = "/scenes/" + std::to_string(Scenes::ofLevel(level)) + ".json";
    if (!std::filesystem::exists(std::string(BROADSIDE_BENCH_ASSETS) + scene)) continue;
    if (!levels) {
      levels = benchmark::RegisterBenchmark("LevelLoadWithCachedMesh", LevelLoadWithCachedMesh)
                   ->ArgName("level")
                   ->UseManualTime()
                   ->Unit(benchmark::kMillisecond)
                   ->Iterations(20);
    }
    levels->Arg(level);
  }
  return levels != nullptr;
}();

}  // namespace
}  // namespace bs
