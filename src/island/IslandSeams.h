#pragma once

#include <memory>

#include "island/EscortDesk.h"
#include "island/ShipCare.h"

namespace bs {

// The parts of the island interface kept behind small interfaces of their own: the ship's
// care (boundary, game over, repair, exit, rewarded video: PlayerServices) and the port's
// escort (PortEscort); a test may put others in their place. A copy (a template's island
// interface spawned) starts with fresh parts: what they hold belongs to one island.
class IslandSeams {
 public:
  IslandSeams();
  IslandSeams(const IslandSeams&) : IslandSeams() {}
  IslandSeams& operator=(const IslandSeams&) = delete;
  ~IslandSeams();

  ShipCare& shipCare() { return *shipCare_; }
  EscortDesk& escortDesk() { return *escortDesk_; }
  void useShipCare(std::unique_ptr<ShipCare> care) { shipCare_ = std::move(care); }
  void useEscortDesk(std::unique_ptr<EscortDesk> desk) { escortDesk_ = std::move(desk); }

 private:
  std::unique_ptr<ShipCare> shipCare_;
  std::unique_ptr<EscortDesk> escortDesk_;
};

}  // namespace bs
