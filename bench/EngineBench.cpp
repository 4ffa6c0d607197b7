// Cost of the engine's own frame loop, routines and template copies, without game code.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"

namespace bs {
namespace {

// Times whole engine frames under three loads (2000 objects, 200 sleeping routines, 200 routines
// resumed frame by frame) and then, without running frames, the copying and removal of an object
// tree. Each benchmark builds its own Engine, registers the two components before making objects,
// and does its set-up ahead of the timed loop.
constexpr float kFrame = 1.0f / 60.0f;

// Two small components per object, the kind of work a ship part does each frame.
struct Drifter : Component {
  float speed = 1.0f;
  void onFrame() override { transform().translate({0, 0, speed * time().deltaTime}); }
};
struct Counter : Component {
  int steps = 0;
  void onFixedStep() override { ++steps; }
};

void registerBenchComponents(Engine& engine) {
  engine.types().add<Drifter>("Drifter").field("speed", &Drifter::speed);
  engine.types().add<Counter>("Counter").field("steps", &Counter::steps);
  engine.log().setEcho(false);
}

void FrameLoop2000Objects(benchmark::State& state) {
  Engine engine;
  registerBenchComponents(engine);
  for (int i = 0; i < 2000; ++i) {
    SceneObject& object = engine.scene().createObject("o" + std::to_string(i));
    object.addComponent<Drifter>();
    object.addComponent<Counter>();
  }
  // Runs one frame untimed, so first-frame work stays out of the measurement.
  engine.frame(kFrame);
  for (auto _ : state) engine.frame(kFrame);
  // Two components on each of 2000 objects make 4000 items a frame.
  state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(FrameLoop2000Objects);

void FrameLoop200WaitingRoutines(benchmark::State& state) {
  Engine engine;
  registerBenchComponents(engine);
  auto& host = engine.scene().createObject("host").addComponent<Counter>();
  // At 1/60 s a frame, 120 s is about 7200 frames, so nearly every timed frame finds the routines
  // still waiting.
  auto waiter = []() -> Routine {
    for (;;) co_await waitSeconds(120.0);
  };
  for (int i = 0; i < 200; ++i) host.startRoutine(waiter());
  engine.frame(kFrame);
  for (auto _ : state) engine.frame(kFrame);
}
BENCHMARK(FrameLoop200WaitingRoutines);

void FrameLoop200RoutinesEachFrame(benchmark::State& state) {
  Engine engine;
  registerBenchComponents(engine);
  auto& host = engine.scene().createObject("host").addComponent<Counter>();
  int resumed = 0;
  // The coroutines reach the captured counter through this lambda object, so it must stay a named
  // local while they run.
  auto ticker = [&resumed]() -> Routine {
    for (;;) {
      ++resumed;
      co_await nextFrame();
    }
  };
  for (int i = 0; i < 200; ++i) host.startRoutine(ticker());
  for (auto _ : state) engine.frame(kFrame);
  benchmark::DoNotOptimize(resumed);
}
BENCHMARK(FrameLoop200RoutinesEachFrame);

void SpawnAndRemove20ObjectTemplate(benchmark::State& state) {
  Engine engine;
  registerBenchComponents(engine);
  SceneObject& root = engine.templates().define("Ship");
  Scene& prototypes = engine.templates().prototypes();
  root.addComponent<Drifter>();
  SceneObject* parent = &root;
  // Parts 0, 4, 8, 12 and 16 hang from the root and the others from the part before, giving four
  // chains of four and one of three.
  for (int i = 0; i < 19; ++i) {
    SceneObject& part = prototypes.createObject("part" + std::to_string(i), i % 4 == 0 ? &root : parent);
    part.addComponent<Counter>();
    parent = &part;
  }
  for (auto _ : state) {
    SceneObject& copy = engine.scene().spawn(root, {1, 0, 2}, Quaternion::identity());
    engine.scene().remove(copy);
    // No frame runs in this loop, so removals are carried out here and their cost is timed with
    // the spawn.
    engine.scene().runRemovals();
  }
  // The root and its 19 parts count as 20 items a pass.
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(SpawnAndRemove20ObjectTemplate);

}  // namespace
}  // namespace bs
