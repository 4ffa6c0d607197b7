#pragma once

#include "island/ShipCare.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Routine.h"

namespace bs {

// The ship's care while the island has nothing more for it: once a second of game time the
// ship is measured against the sea boundary (the warning panel beyond the warning radius,
// game over beyond the destroy radius); a game over hides the ship's controls, the island
// menu, the music and the warning, sets the hull to 0 with its explosion, shows the
// game-over panel and stops game time. A game over saves nothing.
class BoundaryWatch : public ShipCare {
 public:
  void startUp(InterfaceOstrov& island) override;
  void checkBoundary(InterfaceOstrov& island) override;
  void gameOver(InterfaceOstrov& island) override;

 private:
  // Goes through the island's CheckBoundary, so it follows whichever care the island uses.
  static Routine everySecond(InterfaceOstrov& island);

  OneTimeNote noShip_;
};

}  // namespace bs
