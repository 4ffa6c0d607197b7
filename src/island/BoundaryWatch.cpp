/*
 * Runs a timed loop that goes back to the island on each tick, picks the ship to measure and
 * either ends the level or sets the warning panel.
 */
#include "island/BoundaryWatch.h"

#include "island/InterfaceOstrov.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"

namespace bs {

void BoundaryWatch::start(InterfaceOstrov& island) { island.startRoutine(everySecond(island)); }

Routine BoundaryWatch::everySecond(InterfaceOstrov& island) {
  for (;;) {
    co_await waitSeconds(1.0);
    island.CheckBoundary();
  }
}

void BoundaryWatch::check(InterfaceOstrov& island) {
  Boundary* sea = island.boundary.get();
  SceneObject* measured = island.ship.get();
  // Without an assigned ship the helm's own object is measured, and the helm may be missing too.
  if (!measured) {
    MovePlayerController* controller = island.helm();
    measured = controller ? &controller->object() : nullptr;
  }
  if (!sea || !measured) {
    noShip_.write(island.engine().log(), "InterfaceOstrov: no boundary or ship; the sea boundary is not checked");
    return;
  }
  Vector3 at = measured->transform().position();
  // The destroy radius is tested first, so on a loss this method leaves the warning panel alone.
  if (sea->beyondDestroy(at)) {
    island.endLevel(ShipCare::Loss::OutOfSea);
    return;
  }
  show(island.warningUI, sea->beyondWarning(at));
}

}  // namespace bs
