#pragma once

#include <string>
#include <vector>

#include "level/IslandInterface.h"
#include "level/LevelFixture.h"
#include "shared/Damageable.h"

namespace bs {
class FirePlayerGunsController;
class MovePlayerController;
}  // namespace bs

namespace bs::test {

// A profile with the first crew's values (speed 10, turning 4.5) and the given reload time.
PlResObj firstCrew(float reload = 20.0f);

// A ship others can hurt, writing down every hit.
class TargetShip : public Damageable {
 public:
  void TakeDamage(float damag) override { hits.push_back(damag); }
  std::vector<float> hits;
};

// Takes the ship's game over in place of the island interface, whose start-up would put its
// own crew into the profile: counts the calls and shows the panel.
class GameOverCounter : public IslandInterface {
 public:
  Handle<SceneObject> gameOverUI;
  int gameOvers = 0;
  void GameOver() override;
  void SelectTargetShipUnitTOHOME() override {}
  void destroyInfoUnitShip() override {}
};

// The player's ship on open water with its screen labels, both broadsides (two right guns,
// one left) and a ball template "TestBall" without gravity, so shots fly straight.
class PlayerFixture : public LevelFixture {
 protected:
  PlayerFixture();

  // Loads the ship scene with the extra objects given (JSON objects, comma-separated).
  void loadShip(const std::string& extraObjects = "");

  MovePlayerController& helm();
  FirePlayerGunsController& panel();
  std::string text(const std::string& path);
  // Every live ball (an object named "Ball") in scene order.
  std::vector<SceneObject*> balls();
};

}  // namespace bs::test
