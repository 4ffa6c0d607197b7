#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"

namespace bs {

class Button;
class IslandInterface;
class IslandScreen;
class Scene;
class SceneObject;
class StateUnitAtack;

// The port's escort ship in the scene: commissioning (Port) puts the paid ship at its home
// berth, shown and steering, with the follow order; the orders are stored and passed to the
// ship; the escort display shows the ship in or out of service with the mark of its order.
// The handles are the island interface's registered fields; the berth and the start point
// are IslandInterface's, where the escort reads them too.
class PortEscort {
 public:
  Handle<SceneObject> ShipUnit1;
  Handle<StateUnitAtack> _stateUnitAtack;  // unset: the one on ShipUnit1
  Handle<SceneObject> xShipUnit1Status, infoShipUnit1Status;
  Handle<SceneObject> butShipUnit1StatusTOHOME, butShipUnit1StatusFOLLOW, butShipUnit1StatusPATROL;

  // Start-up: the escort in service is put back and the port's escort display refreshed.
  void startUp(const Scene& scene, const IslandInterface& port);
  // The island menu opened: the commission button (the building list's last entry) or the
  // in-service marker.
  void menuOpened(Button* commissionButton);
  void commission(const Scene& scene, IslandScreen& screen, const IslandInterface& port, Button* commissionButton);
  // One of the three orders (0 home, 1 follow, 2 patrol), stored and passed to the escort.
  void order(const Scene& scene, int order);
  // The escort shown in or out of service as the stored profile has it, its order re-issued.
  void refresh(const Scene& scene, const IslandInterface& port);

 private:
  StateUnitAtack* escort(const Scene& scene);
  // The ship put at a point of the port, shown or hidden, steering or not.
  void place(const Scene& scene, const Handle<SceneObject>& at, bool inService);
  void showMark(int order);
  void target(const Scene& scene, int order);

  OneTimeNote noEscort_;
};

}  // namespace bs
