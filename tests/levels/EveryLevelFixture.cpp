/*
 * Loads one of the shipped levels from the repository's assets, with navigation attached to the
 * engine before any scene is loaded and a stored profile that matches the level. A test calls
 * loadLevel before it uses the where texts, which name the level last asked for.
 */
#include "levels/EveryLevelFixture.h"

#include <filesystem>

#include "platform/physics/ColliderFootprint.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerFixture.h"
#include "shared/Scenes.h"

namespace bs::test {

namespace {

std::string sceneFile(int level) { return "assets/scenes/" + std::to_string(Scenes::ofLevel(level)) + ".json"; }

}  // namespace

EveryLevelFixture::EveryLevelFixture() {
  useRepositoryAssets();
  navigation.setObstacleShapes([this](const SceneObject& shape, std::vector<std::vector<Vector3>>& out) {
    ColliderFootprint::append(shape, &world, out);
  });
  navigation.attach(engine);
}

// The navigation world goes before the base's engine: the scene's agents leave it first.
EveryLevelFixture::~EveryLevelFixture() { engine.unloadScene(); }

void EveryLevelFixture::requireWritten(int level) {
  // The path from sceneFile already begins with assets/, hence the step up out of the assets
  // folder.
  ASSERT_TRUE(std::filesystem::exists(repositoryAssets() / ".." / sceneFile(level)))
      << "level " << level << ": " << sceneFile(level) << " is missing: every level has a sea of its own";
}

void EveryLevelFixture::loadLevel(int level) {
  level_ = level;
  requireWritten(level);
  // ASSERT_TRUE returns only from requireWritten, so the failure is checked here to keep a missing
  // scene from being loaded.
  if (HasFatalFailure()) return;
  PlResObj record = firstCrew();
  record.plObjGameLavel = level - 1;  // the levels before it won, as the level select needs
  record.plObjGameLavelCur = level;
  store(record);
  load(std::to_string(Scenes::ofLevel(level)));
}

std::string EveryLevelFixture::where() const {
  return "level " + std::to_string(level_) + " (" + sceneFile(level_) + ")";
}

std::string EveryLevelFixture::where(const SceneObject& object) const { return where() + ", " + object.path(); }

}  // namespace bs::test
