/*
 * Builds the open sea that the enemy tests run on and lets them drive it. The constructor ties
 * navigation to the engine and copies the repository's templates into the test's own assets;
 * loadSea then writes a scene as JSON text and loads it. The ship, manager and spawner helpers
 * work on that live scene, so they come after loadSea, while rolls meant for the loading itself
 * must be forced before it.
 */
#include "enemy/FleetFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "enemy/EnemySpawner.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "level/GameManager.h"
#include "platform/core/Random.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace bs::test {

namespace {
// Stops after the player's entry with the object list still open, so that loadSea can append
// entries before it closes the list and the scene.
const char* kSeaBegin = R"({
  "name": "Fleet test",
  "objects": [
    {"name": "Water", "tag": "Water", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [2000, 1, 2000]}]},
    {"name": "Sea", "components": [{"type": "NavigationArea", "size": [900, 900], "agentRadius": 3,
      "cellSize": 2}]},
    {"name": "Camera", "tag": "MainCamera", "position": [0, 80, -120]},
    {"name": "Level", "components": [{"type": "GameManager", "enemySpawner": "/Spawner"}]},
    {"name": "Spawner", "components": [{"type": "EnemySpawner", "EnemyPrefab": "EnemyShip"}]},
    {"name": "Player", "tag": "Player", "components": [
      {"type": "BoxCollider", "size": [4, 2.2, 13], "center": [0, 1.3, 0.5]},
      {"type": "Rigidbody", "kind": 1}
    ], "children": [
      {"name": "PointP", "tag": "PosAtackEnemyP", "position": [22, 0, 20]},
      {"name": "PointZ", "tag": "PosAtackEnemyZ", "position": [-22, 0, -20]}
    ]})";
}  // namespace

FleetFixture::FleetFixture() {
  // Navigation gets each obstacle's outline through this callback, which derives it from the
  // colliders in the physics world.
  navigation.setObstacleShapes([this](const SceneObject& shape, std::vector<std::vector<Vector3>>& out) {
    ColliderFootprint::append(shape, &world, out);
  });
  navigation.attach(engine);
  for (const auto& entry : std::filesystem::directory_iterator(repositoryAssets() / "templates")) {
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    assets.write("templates/" + entry.path().filename().string(), text.str());
  }
}

// The navigation world goes before the base's engine: the scene's agents leave it first.
FleetFixture::~FleetFixture() { engine.unloadScene(); }

// The extra text is joined on behind a comma, so it must not begin or end with one; empty text
// adds no comma, which keeps the JSON valid.
void FleetFixture::loadSea(const std::string& extraObjects) {
  std::string scene = kSeaBegin;
  if (!extraObjects.empty()) scene += ",\n" + extraObjects;
  scene += "\n]}";
  writeScene("sea", scene);
  load("sea");
}

StateNPCAtackPlayer& FleetFixture::spawnEnemy(Vector3 position, float yawDegrees) {
  SceneObject* prototype = engine.templates().find("EnemyShip");
  if (!prototype) throw std::runtime_error("no EnemyShip template");
  SceneObject& ship = scene().spawn(*prototype, position, Quaternion::euler({0.0f, yawDegrees, 0.0f}));
  frames(1);
  return *ship.getComponent<StateNPCAtackPlayer>();
}

GameManager& FleetFixture::manager() { return component<GameManager>("/Level"); }

EnemySpawner& FleetFixture::spawner() { return component<EnemySpawner>("/Spawner"); }

std::vector<SceneObject*> FleetFixture::named(const std::string& name) {
  std::vector<SceneObject*> found;
  scene().forEachObject([&](SceneObject& o) {
    if (o.name() == name) found.push_back(&o);
    return true;
  });
  return found;
}

// Rolls are handed over in list order, so the first one listed serves the earliest draw.
void FleetFixture::force(std::initializer_list<double> rolls) {
  for (double roll : rolls) engine.services().random->force(roll);
}

}  // namespace bs::test
