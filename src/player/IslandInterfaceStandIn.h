#pragma once

#include "level/IslandInterface.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace bs {

class Boundary;
class MovePlayerController;
class SceneObject;
class TypeRegistry;

// Stands in for the island interface until the island subsystem is in the level, doing
// the part of its work a level needs to be played: at start it shows the stored day and
// stocks on the level screen; once a second it measures the ship against the sea boundary
// (warning panel beyond the warning radius, game over beyond the destroy radius); a game
// over hides the ship's controls, shows the explosion and the game-over panel and stops
// game time. Each game over is written to the log.
class IslandInterfaceStandIn : public IslandInterface {
 public:
  Handle<SceneObject> gameOverUI;
  Handle<SceneObject> warningUI;
  Handle<SceneObject> menuNavShip;
  Handle<Boundary> boundary;
  Handle<SceneObject> ship;

  void onStart() override;
  void GameOver() override;
  // One boundary check (the routine runs it once a second of game time).
  void CheckBoundary();

  int gameOvers() const { return gameOvers_; }

  static void registerType(TypeRegistry& registry);

 private:
  Routine boundaryRoutine();
  MovePlayerController* helm();

  Handle<MovePlayerController> helm_;
  int gameOvers_ = 0;
  OneTimeNote noShip_;
};

}  // namespace bs
