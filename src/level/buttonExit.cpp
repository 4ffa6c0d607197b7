#include "level/buttonExit.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bs {

void buttonExit::ExitGame() {
  // Until the level-select screen is built, leaving the level leaves the game.
  if (!engine().sceneExists(std::to_string(kLevelSelectScene))) {
    scene().log().info("no level-select scene yet; exit quits the game");
    engine().quit();
    return;
  }
  engine().loadScene(kLevelSelectScene);
}

}  // namespace bs
