// The menus' timings: a cold start of the game to the first drawn frame of the main menu, and
// a level load from the level-select screen to the first frame of level 1 with its navmesh
// cached (headless, and in a window drawing the loading panel every frame). Budgets: 300 ms
// and 150 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "GameWindow.h"
#include "frontend/StartGame.h"
#include "platform/scene/Scene.h"

namespace bs {
namespace {

constexpr int kLevelSelect = 1;
constexpr int kLevelOne = 2;         // scene of level 1
constexpr int kPatienceFrames = 600;  // a load that takes longer than this has failed

// The game's own start: the main menu.
void ColdStartToFirstDrawnMainMenuFrame(benchmark::State& state) { timeColdStarts(state, ""); }
BENCHMARK(ColdStartToFirstDrawnMainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// Presses level 1 and runs frames until level 1 has run its first frame; false when it never
// came.
template <typename Frame>
bool loadLevelOne(Application& application, Frame frame) {
  Engine& engine = application.engine();
  StartGame* screen = engine.scene().findComponent<StartGame>();
  if (!screen) return false;
  screen->loadLavel_1();
  for (int i = 0; i < kPatienceFrames && engine.scene().number() != kLevelOne; ++i) frame();
  if (engine.scene().number() != kLevelOne) return false;
  frame();  // the level's starts and first frame
  return true;
}

bool backToTheLevelSelect(Application& application) {
  if (application.engine().loadSceneNow(std::to_string(kLevelSelect))) return false;
  application.frame(kBenchFrame);
  return true;
}

void LevelOneFromTheLevelSelectHeadless(benchmark::State& state) {
  BenchFolder data;
  CommandLine options;
  options.headless = true;
  options.scene = std::to_string(kLevelSelect);
  options.seed = 7;
  options.dataDir = data.path.string();
  Application application(options, "broadside");
  application.engine().log().setEcho(false);
  if (auto failure = application.start()) {
    state.SkipWithError(failure->c_str());
    return;
  }
  application.frame(kBenchFrame);
  auto frame = [&] { application.frame(kBenchFrame); };
  // The first load bakes the navmesh and caches it; every later one reads the cache.
  if (!loadLevelOne(application, frame) || !backToTheLevelSelect(application)) {
    state.SkipWithError("level 1 did not load");
    return;
  }
  std::vector<double> times;
  int frames = 0;
  auto countedFrame = [&] {
    frame();
    ++frames;
  };
  for (auto _ : state) {
    frames = 0;
    BenchClock::time_point start = BenchClock::now();
    if (!loadLevelOne(application, countedFrame)) {
      state.SkipWithError("level 1 did not load");
      return;
    }
    double elapsed = millisecondsSince(start);
    times.push_back(elapsed);
    state.SetIterationTime(elapsed / 1000.0);
    state.PauseTiming();
    backToTheLevelSelect(application);
    state.ResumeTiming();
  }
  state.counters["median_ms"] = median(times);
  state.counters["frames"] = frames;
  state.counters["objects"] = static_cast<double>(application.engine().scene().objectCount());
}
BENCHMARK(LevelOneFromTheLevelSelectHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void LevelOneFromTheLevelSelectDrawn(benchmark::State& state) {
  BenchFolder data;
  GameWindow window(data.path, std::to_string(kLevelSelect));
  if (!window.error.empty()) {
    state.SkipWithError(window.error.c_str());
    return;
  }
  // Vsync would measure the display's rate, not the load.
  SDL_GL_SetSwapInterval(0);
  window.frame();
  auto frame = [&] { window.frame(); };
  if (!loadLevelOne(*window.application, frame) || !backToTheLevelSelect(*window.application)) {
    state.SkipWithError("level 1 did not load");
    return;
  }
  std::vector<double> times;
  int frames = 0;
  for (auto _ : state) {
    int counted = 0;
    auto countedFrame = [&] {
      window.frame();
      ++counted;
    };
    BenchClock::time_point start = BenchClock::now();
    if (!loadLevelOne(*window.application, countedFrame)) {
      state.SkipWithError("level 1 did not load");
      return;
    }
    double elapsed = millisecondsSince(start);
    times.push_back(elapsed);
    frames = counted;
    state.SetIterationTime(elapsed / 1000.0);
    backToTheLevelSelect(*window.application);
  }
  state.counters["median_ms"] = median(times);
  state.counters["drawn_frames"] = frames;
}
BENCHMARK(LevelOneFromTheLevelSelectDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace bs
