/*
 * Loads the level-select scene through the engine at once, without asking first.
 */
#include "level/buttonExit.h"

#include "platform/scene/Engine.h"

namespace bs {

void buttonExit::ExitGame() { engine().loadScene(kLevelSelectScene); }

}  // namespace bs
