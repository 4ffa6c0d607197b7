#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Routine.h"

namespace bs {

class InterfaceOstrov;

// Once a second of game time the ship is measured against the sea boundary: the warning
// panel shows beyond the warning radius, and beyond the destroy radius the level is lost.
// The wait stands still while time is stopped (the island menu, a pause, a game over).
class BoundaryWatch {
 public:
  void start(InterfaceOstrov& island);
  void check(InterfaceOstrov& island);

 private:
  // Goes through the island's CheckBoundary, so it follows whichever care the island uses.
  static Routine everySecond(InterfaceOstrov& island);

  OneTimeNote noShip_;
};

}  // namespace bs
