#pragma once

namespace bs {

class InterfaceOstrov;

// What the island interface does for the player's ship beside the island's economy: the
// boundary check and game over, repair, the pause panel's exit from the level and the
// rewarded video. One implementation is in use per island interface (see IslandSeams);
// each call gets the island interface whose fields it works with.
class ShipCare {
 public:
  enum class Loss { Sunk, OutOfSea };

  virtual ~ShipCare() = default;
  // At the island's start-up: its first step (the boundary check is started) and the
  // game-over panel of its second.
  virtual void startUp(InterfaceOstrov& island) = 0;
  // Start-up's seventh step: the rewarded video is made and asked for.
  virtual void requestVideo(InterfaceOstrov& island) = 0;
  // One check of the ship against the sea boundary (run once a second of game time).
  virtual void checkBoundary(InterfaceOstrov& island) = 0;
  // The ship is lost: sunk, or beyond the sea boundary.
  virtual void gameOver(InterfaceOstrov& island, Loss loss) = 0;
  virtual void repair(InterfaceOstrov& island) = 0;
  virtual void leaveLevel(InterfaceOstrov& island) = 0;
  virtual void showVideo(InterfaceOstrov& island) = 0;
  // The rewarded video was watched to its end.
  virtual void videoWatched(InterfaceOstrov& island) = 0;
  // The island is leaving the scene: what it holds of the advert service is let go.
  virtual void shutDown(InterfaceOstrov& island) = 0;
};

}  // namespace bs
