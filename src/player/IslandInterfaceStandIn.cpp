#include "level/IslandInterfaceStandIn.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace bs {

void IslandInterfaceStandIn::GameOver() {
  ++gameOvers_;
  engine().log().info("island interface stand-in: GameOver");
  if (SceneObject* panel = gameOverUI.get()) panel->setActive(true);
  engine().setTimeScale(0.0f);
}

}  // namespace bs
