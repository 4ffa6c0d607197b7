#include "island/BoundaryWatch.h"

#include "island/InterfaceOstrov.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"

namespace bs {

namespace {
void show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* target = object.get()) target->setActive(shown);
}
}  // namespace

void BoundaryWatch::startUp(InterfaceOstrov& island) {
  island.startRoutine(everySecond(island));
  show(island.gameOverUI, false);
}

Routine BoundaryWatch::everySecond(InterfaceOstrov& island) {
  for (;;) {
    co_await waitSeconds(1.0);
    island.CheckBoundary();
  }
}

void BoundaryWatch::checkBoundary(InterfaceOstrov& island) {
  Boundary* sea = island.boundary.get();
  SceneObject* measured = island.ship.get();
  if (!measured) {
    MovePlayerController* controller = island.helm();
    measured = controller ? &controller->object() : nullptr;
  }
  if (!sea || !measured) {
    noShip_.write(island.engine().log(), "InterfaceOstrov: no boundary or ship; the sea boundary is not checked");
    return;
  }
  Vector3 at = measured->transform().position();
  if (sea->beyondDestroy(at)) {
    island.GameOver();
    return;
  }
  show(island.warningUI, sea->beyondWarning(at));
}

void BoundaryWatch::gameOver(InterfaceOstrov& island) {
  island.engine().log().info("InterfaceOstrov: game over");
  for (const Handle<SceneObject>* hidden :
       {&island._menuNavShip, &island._menuOstrov, &island._bgMusic, &island._kolokolMusic, &island.warningUI}) {
    show(*hidden, false);
  }
  if (MovePlayerController* controller = island.helm()) {
    controller->healthcheckCurrent = 0.0f;
    show(controller->_explosivEffectPl, true);
  }
  show(island.gameOverUI, true);
  island.engine().setTimeScale(0.0f);
}

}  // namespace bs
