#pragma once
// The game in a window on one scene, as the window loop runs it, with a data folder of its
// own. Without a display it draws through SDL's offscreen driver (EGL), which gives the same
// Mesa llvmpipe rasteriser as Xvfb.
#include <algorithm>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/WindowSession.h"
#include "platform/scene/Engine.h"

namespace bs {

using BenchClock = std::chrono::steady_clock;

inline constexpr int kBenchWidth = 1280;  // window pixels
inline constexpr int kBenchHeight = 720;
inline constexpr float kBenchFrame = 1.0f / 60.0f;  // seconds

inline void chooseBenchDrivers() {
  auto unset = [](const char* name) {
    const char* value = std::getenv(name);
    return !value || !*value;
  };
  if (unset("SDL_VIDEODRIVER") && unset("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (unset("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A data folder of its own, gone afterwards.
struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    path = std::filesystem::temp_directory_path() /
           ("broadside-bench-" + std::to_string(BenchClock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

struct GameWindow {
  std::unique_ptr<Application> application;
  std::unique_ptr<WindowSession> session;
  std::string error;

  // `scene` empty: the game's own start scene, the main menu.
  GameWindow(const std::filesystem::path& data, const std::string& scene) {
    chooseBenchDrivers();
    CommandLine options;
    if (!scene.empty()) options.scene = scene;
    options.seed = 7;
    options.dataDir = data.string();
    options.windowWidth = kBenchWidth;
    options.windowHeight = kBenchHeight;
    application = std::make_unique<Application>(options, "broadside");
    application->engine().log().setEcho(false);
    if (auto failure = application->start()) {
      error = *failure;
      return;
    }
    WindowSession::OpenResult opened =
        WindowSession::open({kBenchWidth, kBenchHeight, false, "Broadside bench"}, application->engine().log());
    if (!opened.session) {
      error = opened.error;
      return;
    }
    session = std::move(opened.session);
  }
  ~GameWindow() { session.reset(); }

  // One frame of the loop; glFinish makes the rasteriser's work count, not just its queue.
  void frame() {
    application->frame(kBenchFrame);
    session->drawFrame(application->engine(), application->widgets());
    session->renderer().gl().finish();
    session->show();
  }
};

inline double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline double millisecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// From nothing to the first frame of a scene on screen: services, the scene, the window and
// its GL context, shaders, meshes, the shore bake and the font atlas. Icons still being drawn
// on worker threads show from a later frame, as in the game.
inline void timeColdStarts(benchmark::State& state, const std::string& scene) {
  std::vector<double> times;
  for (auto _ : state) {
    BenchFolder data;
    BenchClock::time_point start = BenchClock::now();
    GameWindow window(data.path, scene);
    if (!window.error.empty()) {
      state.SkipWithError(window.error.c_str());
      return;
    }
    window.frame();
    double elapsed = millisecondsSince(start);
    times.push_back(elapsed);
    state.SetIterationTime(elapsed / 1000.0);
  }
  state.counters["median_ms"] = median(times);
}

}  // namespace bs
