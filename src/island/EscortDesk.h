#pragma once

namespace bs {

class InterfaceOstrov;

// The port's escort ship as the island interface meets it: restored at start-up, offered in
// the island menu, commissioned, given its orders, and shown in or out of service. One
// implementation is in use per island interface (see IslandSeams).
class EscortDesk {
 public:
  virtual ~EscortDesk() = default;
  // Start-up: the escort in service is put back and the port's escort display refreshed.
  virtual void startUp(InterfaceOstrov& island) = 0;
  // The island menu opened: the commission button (building list entry 10) or the
  // in-service marker.
  virtual void menuOpened(InterfaceOstrov& island) = 0;
  virtual void commission(InterfaceOstrov& island) = 0;
  // One of the three orders (0 home, 1 follow, 2 patrol), stored and passed to the escort.
  virtual void order(InterfaceOstrov& island, int order) = 0;
  // The escort shown in or out of service as the stored profile has it, its order re-issued.
  virtual void refresh(InterfaceOstrov& island) = 0;
};

}  // namespace bs
