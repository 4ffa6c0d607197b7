#pragma once
// A level scene as the game runs it headless (physics, navigation, every component type,
// a preference store in a throwaway folder), for the benchmarks that time whole levels.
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
#include "profile/Profile.h"

namespace bs {

class HeadlessLevel {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;  // headless frame, seconds

  // Stores `crew` as the profile, loads the scene and runs its first frame.
  HeadlessLevel(const std::string& benchName, const std::string& sceneName, const PlResObj& crew)
      : data_(std::filesystem::temp_directory_path() / ("broadside-" + benchName + "-" + std::to_string(getpid()))) {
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
    if (!store) throw std::runtime_error("no preference store in " + data_.string());
    engine.services().preferences = store.get();
    Profile::connect(store.get(), &engine.log());
    Profile::record() = crew;
    Profile::SaveProfile();
    assets = AssetFolder(BROADSIDE_BENCH_ASSETS);
    engine.setAssets(&assets);
    registerAllComponents(engine);
    if (auto failure = engine.loadSceneNow(sceneName)) throw std::runtime_error(*failure);
    frame();
  }
  ~HeadlessLevel() {
    engine.unloadScene();
    Profile::connect(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }
  HeadlessLevel(const HeadlessLevel&) = delete;
  HeadlessLevel& operator=(const HeadlessLevel&) = delete;

  void frame() {
    engine.frame(kFrame);
    input.endFrame();
  }
  Scene& scene() { return engine.scene(); }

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
};

}  // namespace bs
