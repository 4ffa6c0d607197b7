#pragma once

namespace bs {

class InterfaceOstrov;

// The port's escort ship as the island interface meets it: restored at start-up and offered
// in the island menu. One implementation is in use per island interface (see IslandSeams).
class EscortDesk {
 public:
  virtual ~EscortDesk() = default;
  // Start-up: the escort in service is put back and the port's escort display refreshed.
  virtual void startUp(InterfaceOstrov& island) = 0;
  // The island menu opened: the commission button (building list entry 10) or the
  // in-service marker.
  virtual void menuOpened(InterfaceOstrov& island) = 0;
};

}  // namespace bs
