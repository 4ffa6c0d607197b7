#pragma once

#include "platform/scene/Component.h"

namespace bs {

// What the level and the player's ship ask of the island interface (InterfaceOstrov):
// ending the level when the ship is lost. The island subsystem implements it; until it
// is in a scene, IslandInterfaceStandIn takes the calls and logs them.
class IslandInterface : public Component {
 public:
  virtual void GameOver() = 0;
};

}  // namespace bs
