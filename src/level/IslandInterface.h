#pragma once

#include "platform/scene/Component.h"

namespace bs {

// What the level and the player's ship ask of the island interface (InterfaceOstrov, in
// the island folder): ending the level when the ship is lost.
class IslandInterface : public Component {
 public:
  virtual void GameOver() = 0;
};

}  // namespace bs
