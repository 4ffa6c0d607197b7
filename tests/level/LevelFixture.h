#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"
#include "profile/PlResObj.h"
#include "support/TestAssets.h"

namespace bs {
class AdvertService;
}  // namespace bs

namespace bs::test {

// An engine as the game runs it headless (physics, every component type and tag, a fresh
// preference store connected to the class-wide profile, input actions), stepped with fixed
// 1/60 s frames. Scenes and templates are written into a temporary asset folder, or read
// from the repository's assets.
class LevelFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  LevelFixture();
  ~LevelFixture() override;

  // Writes scenes/NAME.json (or templates/NAME.json) into the test assets.
  void writeScene(const std::string& name, const std::string& json) const;
  void writeTemplate(const std::string& name, const std::string& json) const;
  // Loads a scene and runs its first frame; fails the test when it does not load.
  void load(const std::string& name);
  // From now on scenes and templates come from the repository's assets folder. A test that
  // needs the whole of level 1 says why: moving level 1's content should break only tests
  // of level 1 itself.
  void useRepositoryAssets();
  // Writes the smallest level that passes the level contract (tests/contributing/
  // tiny-level.json: the island, the ship, the zones and the escort's places, no enemies) as
  // scene NAME, with the repository's templates and texts beside it.
  void writeTinyLevel(const std::string& name);
  // Writes a scene kept under tests/ (PATH relative to it) as scene NAME, with the
  // repository's templates and texts beside it.
  void writeSceneFromFile(const std::string& name, const std::string& path);
  // An advert provider ("house", "fail", "none") as the game has one; a scene still holding
  // adverts of the one before lets go of them first.
  void useAdverts(const char* provider);

  void frames(int count);
  // An input action pressed for one frame and let go the next, as a key tap.
  void tap(const std::string& action);
  // Frames of 1/60 s for that many seconds of real time (game time follows the scale).
  void run(double seconds);

  // The stored profile, read by the profile's rules; and a record to store before loading.
  static PlResObj stored();
  void store(const PlResObj& record);

  Scene& scene() { return engine.scene(); }
  SceneObject& object(const std::string& path);
  template <typename T>
  T& component(const std::string& path) {
    T* found = object(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + path);
    return *found;
  }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

  PhysicsWorld world;  // first: it outlives the engine's scenes
  Engine engine;
  Input input;
  TempFolder data;
  std::unique_ptr<PreferenceStore> preferences;
  TestAssets assets;
  AssetFolder folder;
  std::unique_ptr<AdvertService> adverts;  // none until useAdverts
};

}  // namespace bs::test
