#pragma once

#include "level/IslandInterface.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;

// Takes the island interface's calls until the island subsystem is in the level: it logs
// them and, for a game over, shows the game-over panel (if the scene names one) and stops
// game time, so a lost ship ends the level as it will with the island interface.
class IslandInterfaceStandIn : public IslandInterface {
 public:
  Handle<SceneObject> gameOverUI;  // shown by GameOver; may be unset

  void GameOver() override;
  int gameOvers() const { return gameOvers_; }

 private:
  int gameOvers_ = 0;
};

}  // namespace bs
