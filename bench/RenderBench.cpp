// What the window costs: a drawn frame of level 1 and of the art kit gallery with 500
// particles at 1280x720, and a cold start to the first drawn frame. Without a display they draw through
// SDL's offscreen driver (EGL), which gives the same Mesa llvmpipe rasteriser as Xvfb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/Application.h"
#include "app/WindowSession.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace bs {
namespace {

using BenchClock = std::chrono::steady_clock;

constexpr int kWidth = 1280;  // window pixels
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;      // seconds

void chooseDrivers() {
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

// The game in a window on a scene (the gallery unless told), as the window loop runs it.
struct GalleryWindow {
  std::unique_ptr<Application> application;
  std::unique_ptr<WindowSession> session;
  std::string error;

  explicit GalleryWindow(const std::filesystem::path& data, const std::string& scene = "gallery") {
    chooseDrivers();
    CommandLine options;
    options.scene = scene;
    options.seed = 7;
    options.dataDir = data.string();
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    application = std::make_unique<Application>(options, "broadside");
    application->engine().log().setEcho(false);
    if (auto failure = application->start()) {
      error = *failure;
      return;
    }
    WindowSession::OpenResult opened =
        WindowSession::open({kWidth, kHeight, false, "Broadside bench"}, application->engine().log());
    if (!opened.session) {
      error = opened.error;
      return;
    }
    session = std::move(opened.session);
  }
  ~GalleryWindow() { session.reset(); }

  // One frame of the loop; glFinish makes the rasteriser's work count, not just its queue.
  void frame() {
    application->frame(kFrame);
    session->drawFrame(application->engine(), application->widgets());
    session->renderer().gl().finish();
    session->show();
  }
};

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double millisecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// A sea fight's effects on top of the gallery's own: smoke and fire of burning ships,
// splashes of shots falling short and bow spray, about 500 particles alive at once.
void addBattleEffects(Scene& scene) {
  struct Effect {
    ParticleEmitter::Kind kind;
    float rate;      // particles a second
    float lifetime;  // seconds
    float size;      // world units
    Vector3 at;
  };
  using Kind = ParticleEmitter::Kind;
  const Effect effects[] = {
      {Kind::Smoke, 12.5f, 4.0f, 2.0f, {-40, 2, -10}},   {Kind::Smoke, 12.5f, 4.0f, 2.0f, {40, 2, -20}},
      {Kind::Fire, 50.0f, 0.9f, 1.4f, {-40, 1, -10}},    {Kind::Fire, 50.0f, 0.9f, 1.4f, {40, 1, -20}},
      {Kind::Splash, 45.0f, 1.4f, 0.9f, {-15, 0, -25}},  {Kind::Splash, 45.0f, 1.4f, 0.9f, {10, 0, -60}},
      {Kind::Splash, 45.0f, 1.4f, 0.9f, {55, 0, -45}},   {Kind::Spray, 45.0f, 0.9f, 0.7f, {-30, 0, -20}},
      {Kind::Spray, 45.0f, 0.9f, 0.7f, {20, 0, -30}},    {Kind::Spray, 45.0f, 0.9f, 0.7f, {-5, 0, -65}},
  };
  for (const Effect& effect : effects) {
    SceneObject& object = scene.createObject("BenchEffect");
    object.transform().setPosition(effect.at);
    auto& emitter = object.addComponent<ParticleEmitter>();
    emitter.kind = effect.kind;
    emitter.rate = effect.rate;
    emitter.lifetime = effect.lifetime;
    emitter.size = effect.size;
  }
}

// Frames of the window after it has run five seconds, timed each.
void timeFrames(benchmark::State& state, GalleryWindow& window) {
  // Vsync would measure the display's rate, not the drawing.
  SDL_GL_SetSwapInterval(0);
  window.session->finishPendingIcons();
  for (int i = 0; i < 300; ++i) window.frame();  // five seconds: every effect reaches its full count
  std::vector<double> times;
  for (auto _ : state) {
    BenchClock::time_point start = BenchClock::now();
    window.frame();
    double elapsed = millisecondsSince(start);
    times.push_back(elapsed);
    state.SetIterationTime(elapsed / 1000.0);
  }
  state.counters["median_ms"] = median(times);
}

// Level 1 as the game opens it: the sea round the home island, the player's ship and
// the screen's widgets, from the follow camera.
void DrawnLevel1Frame1280x720(benchmark::State& state) {
  BenchFolder data;
  GalleryWindow window(data.path, "2");
  if (!window.error.empty()) {
    state.SkipWithError(window.error.c_str());
    return;
  }
  timeFrames(state, window);
}
BENCHMARK(DrawnLevel1Frame1280x720)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void DrawnGalleryFrame1280x720With500Particles(benchmark::State& state) {
  BenchFolder data;
  GalleryWindow window(data.path);
  if (!window.error.empty()) {
    state.SkipWithError(window.error.c_str());
    return;
  }
  addBattleEffects(window.application->engine().scene());
  timeFrames(state, window);
  // The gallery's own and the battle's.
  state.counters["particles"] =
      static_cast<double>(window.session->renderer().sceneRenderer().particles().particleCount());
}
BENCHMARK(DrawnGalleryFrame1280x720With500Particles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// From nothing to the first frame on screen: services, the scene, the window and its GL
// context, shaders, meshes, the shore bake and the font atlas. Icons still being drawn on
// worker threads show from a later frame, as in the game.
void ColdStartToFirstDrawnFrame(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    BenchFolder data;
    BenchClock::time_point start = BenchClock::now();
    GalleryWindow window(data.path);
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
BENCHMARK(ColdStartToFirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace bs
