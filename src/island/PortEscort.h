#pragma once

#include "island/EscortDesk.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class StateUnitAtack;

// The port's escort ship in the scene: commissioning puts the paid ship at its home berth,
// shown and steering, with the follow order; the orders are stored and passed to the ship;
// the escort display shows the ship in or out of service with the mark of its order.
class PortEscort : public EscortDesk {
 public:
  void startUp(InterfaceOstrov& island) override;
  void menuOpened(InterfaceOstrov& island) override;
  void commission(InterfaceOstrov& island) override;
  void order(InterfaceOstrov& island, int order) override;
  void refresh(InterfaceOstrov& island) override;

 private:
  StateUnitAtack* escort(InterfaceOstrov& island);
  // The ship put at a point of the port, shown or hidden, steering or not.
  void place(InterfaceOstrov& island, const Handle<SceneObject>& at, bool inService);
  void showMark(InterfaceOstrov& island, int order);
  void target(InterfaceOstrov& island, int order);

  OneTimeNote noEscort_;
};

}  // namespace bs
