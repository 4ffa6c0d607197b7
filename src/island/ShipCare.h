#pragma once

namespace bs {

class InterfaceOstrov;

// What the island interface does for the player's ship beside the island's economy: the
// boundary check and game over, and in time repair, leaving the level and the rewarded
// advert. One implementation is in use per island interface (see IslandSeams); each call
// gets the island interface whose fields it works with.
class ShipCare {
 public:
  virtual ~ShipCare() = default;
  // At the island's start-up: its first step (the boundary check is started) and the
  // game-over panel of its second; the advert request of its seventh step belongs here too.
  virtual void startUp(InterfaceOstrov& island) = 0;
  // One check of the ship against the sea boundary (run once a second of game time).
  virtual void checkBoundary(InterfaceOstrov& island) = 0;
  // The ship is lost (sunk, or beyond the sea boundary).
  virtual void gameOver(InterfaceOstrov& island) = 0;
};

}  // namespace bs
