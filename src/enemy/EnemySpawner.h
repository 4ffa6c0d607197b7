#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class GameManager;
class TypeRegistry;

// Sends a new enemy ship at irregular intervals to a random point round itself while the
// level's enemy count allows. The point is a uniform direction on the unit sphere, scaled
// by the radius and the spawner's world scale per axis (a vertical scale of 0 keeps ships
// at the spawner's height).
class EnemySpawner : public Component {
 public:
  float radius = 330.0f;
  TemplateRef EnemyPrefab;
  float spawnRate = 120.0f;
  // A spread wider than the mean would ask for waits below zero: they are taken as none.
  float variance = 10.0f;
  bool spawnEnemy = true;

  void onStart() override;

  // One spawn attempt.
  void CreateNewEnemy();
  // Where a ship goes for the direction u on the unit sphere.
  Vector3 spawnPoint(Vector3 u) const;

  static void registerType(TypeRegistry& registry);

 private:
  // Waits an interval drawn anew each pass, then one fixed step, then makes an attempt.
  Routine CreateEnemy();
  float drawInterval();

  Handle<GameManager> _gameManager_;
  OneTimeNote noController_, noPrefab_;
};

}  // namespace bs
