#include "enemy/EnemySpawner.h"

#include <algorithm>
#include <cmath>

#include "level/GameManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void EnemySpawner::onStart() {
  _gameManager_ = Handle<GameManager>(scene().findComponent<GameManager>(true));
  spawnEnemy = true;
  startRoutine(CreateEnemy());
}

// The wait comes first: no ship at level start, the first after one whole interval.
Routine EnemySpawner::CreateEnemy() {
  for (;;) {
    co_await waitSeconds(drawInterval());
    co_await nextFixedStep();
    CreateNewEnemy();
  }
}

float EnemySpawner::drawInterval() {
  float halfWidth = std::fabs(variance);
  float spread = services().random ? services().random->range(-halfWidth, halfWidth) : 0.0f;
  return std::max(0.0f, spawnRate + spread);
}

Vector3 EnemySpawner::spawnPoint(Vector3 u) const {
  Vector3 s = transform().lossyScale();
  Vector3 p = transform().position();
  return {u.x * radius * s.x + p.x, u.y * radius * s.y + p.y, u.z * radius * s.z + p.z};
}

// Without a level controller there is no count to keep the fleet in bounds, so nothing
// is spawned.
void EnemySpawner::CreateNewEnemy() {
  if (!spawnEnemy) return;
  GameManager* manager = _gameManager_.get();
  if (!manager) {
    noController_.write(scene().log(), object().path() + ": no GameManager to count ships; no spawning");
    return;
  }
  SceneObject* prototype = EnemyPrefab.prototype();
  if (!prototype || !services().random) {
    noPrefab_.write(scene().log(), object().path() + ": no EnemyPrefab template; nothing is spawned");
    return;
  }
  Vector3 at = spawnPoint(services().random->onUnitSphere());
  scene().spawn(*prototype, at, prototype->transform().rotation());
  manager->PlusEnemyShip();
  // Past the maximum, not at it: with 8 of 8 counted an armed spawner still makes a ninth.
  if (manager->curEnemyShip > manager->maxEnemyShip) spawnEnemy = false;
}

void EnemySpawner::registerType(TypeRegistry& registry) {
  registry.add<EnemySpawner>("EnemySpawner")
      .field("radius", &EnemySpawner::radius,
             {"distance of the spawn points from the spawner, before its world scale", "units", atLeast(0)})
      .field("EnemyPrefab", &EnemySpawner::EnemyPrefab, "the enemy ship to copy")
      .field("spawnRate", &EnemySpawner::spawnRate, {"mean interval between spawn attempts", "s", above(0)})
      .field("variance", &EnemySpawner::variance, {"half-width of the interval's random spread", "s", atLeast(0)})
      .field("spawnEnemy", &EnemySpawner::spawnEnemy,
             "whether a spawn attempt creates a ship; set at set-up and by sinkings")
      .operation("CreateNewEnemy", &EnemySpawner::CreateNewEnemy);
}

}  // namespace bs
