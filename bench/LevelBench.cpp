// Level 1 as it ships, headless (physics, navigation, every component type), with the
// player's ship firing its broadsides without a pause: how many seconds of game time one
// second of wall time runs. The budget is at least 500.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ComponentRegistration.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/WidgetSystem.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"

namespace bs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // headless frame, seconds
constexpr float kReload = 1.0f;         // crew reload time, seconds: a broadside a second

class FiringLevel {
 public:
  FiringLevel() : data_(std::filesystem::temp_directory_path() / ("broadside-level-bench-" + std::to_string(getpid()))) {
    engine.log().setEcho(false);
    std::filesystem::create_directories(data_);
    physics.attach(engine);
    navigation.setObstacleShapes([this](const SceneObject& shape, std::vector<std::vector<Vector3>>& out) {
      ColliderFootprint::append(shape, &physics, out);
    });
    navigation.attach(engine);
    engine.services().input = &input;
    engine.services().widgets = &widgets;
    store = PreferenceStore::open(data_, engine.log()).store;
    engine.services().preferences = store.get();
    Profile::connect(store.get(), &engine.log());
    PlResObj crew;
    crew.plControlSpeed = 10.0f;
    crew.plControlRotate = 4.5f;
    crew.plControlReload = kReload;
    Profile::record() = crew;
    Profile::SaveProfile();
    assets = AssetFolder(BROADSIDE_BENCH_ASSETS);
    engine.setAssets(&assets);
    registerAllComponents(engine);
    if (auto failure = engine.loadSceneNow("2")) throw std::runtime_error(*failure);
    engine.frame(kFrame);
    helm = engine.scene().findComponent<MovePlayerController>();
    guns = engine.scene().findComponent<FirePlayerGunsController>();
    if (!helm || !guns) throw std::runtime_error("level 1 has no player's ship");
    helm->clickForvardOn();
    helm->clickRightOn();  // circling, so the ship stays in the level
    guns->FireRightOn();
    helm->OnFireRightShipPlayer();
  }
  ~FiringLevel() {
    engine.unloadScene();
    Profile::connect(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }

  void frame() {
    // Kept afloat: a sunk ship would stop game time.
    helm->healthcheckCurrent = 100.0f;
    engine.frame(kFrame);
    input.endFrame();
  }
  std::size_t objects() { return engine.scene().objectCount(); }

 private:
  std::filesystem::path data_;

 public:
  PhysicsWorld physics;  // before the engine: it outlives the scenes
  NavigationWorld navigation;
  Engine engine;
  Input input;
  WidgetSystem widgets;
  std::unique_ptr<PreferenceStore> store;
  AssetFolder assets;
  MovePlayerController* helm = nullptr;
  FirePlayerGunsController* guns = nullptr;
};

void BM_Level1PlayerFiring(benchmark::State& state) {
  FiringLevel level;
  for (int i = 0; i < 600; ++i) level.frame();  // ten seconds in: balls in flight, effects alive
  for (auto _ : state) level.frame();
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
  state.counters["objects"] = static_cast<double>(level.objects());
}
BENCHMARK(BM_Level1PlayerFiring)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace bs
