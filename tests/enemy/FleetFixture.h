#pragma once

#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace bs {
class EnemySpawner;
class GameManager;
class StateNPCAtackPlayer;
}  // namespace bs

namespace bs::test {

// Open sea with navigation, a level controller holding the spawner, the camera and the
// player's ship with its two attack points (off its right bow and left quarter), and the game's own
// enemy, cannonball, wreck and battery templates.
class FleetFixture : public LevelFixture {
 protected:
  FleetFixture();
  ~FleetFixture() override;

  // Loads the sea with the extra objects given (JSON objects, comma-separated).
  void loadSea(const std::string& extraObjects = "");
  // An enemy ship copied from the game's template; its first frame has run.
  StateNPCAtackPlayer& spawnEnemy(Vector3 position, float yawDegrees = 0.0f);

  GameManager& manager();
  EnemySpawner& spawner();
  SceneObject& player() { return object("/Player"); }
  // Live objects of that name, in scene order.
  std::vector<SceneObject*> named(const std::string& name);
  void force(std::initializer_list<double> rolls);

  NavigationWorld navigation;
};

}  // namespace bs::test
