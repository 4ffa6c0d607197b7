// What the window costs: a drawn frame of the art kit gallery with 500 particles at
// 1280x720, and a cold start to the first drawn frame. Without a display they draw through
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

#include "GameWindow.h"
#include "level/GameManager.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace bs {
namespace {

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

// Each frame timed after `warmUp` untimed ones; `beforeFrame` runs ahead of every frame.
template <typename BeforeFrame>
void timeFrames(benchmark::State& state, GameWindow& window, int warmUp, BeforeFrame beforeFrame) {
  // Vsync would measure the display's rate, not the drawing.
  SDL_GL_SetSwapInterval(0);
  window.session->finishPendingIcons();
  for (int i = 0; i < warmUp; ++i) {
    beforeFrame();
    window.frame();
  }
  std::vector<double> times;
  for (auto _ : state) {
    beforeFrame();
    BenchClock::time_point start = BenchClock::now();
    window.frame();
    double elapsed = millisecondsSince(start);
    times.push_back(elapsed);
    state.SetIterationTime(elapsed / 1000.0);
  }
  state.counters["median_ms"] = median(times);
}

void DrawnGalleryFrame1280x720With500Particles(benchmark::State& state) {
  BenchFolder data;
  GameWindow window(data.path, "gallery");
  if (!window.error.empty()) {
    state.SkipWithError(window.error.c_str());
    return;
  }
  addBattleEffects(window.application->engine().scene());
  // Five seconds first: every effect reaches its full count.
  timeFrames(state, window, 300, [] {});
  // The gallery's own and the battle's.
  state.counters["particles"] =
      static_cast<double>(window.session->renderer().sceneRenderer().particles().particleCount());
}
BENCHMARK(DrawnGalleryFrame1280x720With500Particles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Level 1 as a player sees it, with its screen, the minimap and the ships' lanterns: by day
// (0.25 of the day) and at midnight (0.75), when the moon and the eight nearest lanterns
// light every pixel of hull and sea.
void DrawnLevelOneFrame1280x720(benchmark::State& state) {
  BenchFolder data;
  GameWindow window(data.path, "2");
  if (!window.error.empty()) {
    state.SkipWithError(window.error.c_str());
    return;
  }
  auto* level = window.application->engine().scene().findComponent<GameManager>();
  float timeOfDay = static_cast<float>(state.range(0)) / 100.0f;
  timeFrames(state, window, 120, [&] {
    if (level) level->TimeOfDay = timeOfDay;
  });
}
BENCHMARK(DrawnLevelOneFrame1280x720)->Arg(25)->Arg(75)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The art kit gallery, with every model and icon.
void ColdStartToFirstDrawnFrame(benchmark::State& state) { timeColdStarts(state, "gallery"); }
BENCHMARK(ColdStartToFirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace bs
