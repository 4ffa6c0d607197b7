/*
 * Stops game time with a scale of 0 and resumes it at exactly 1, whatever scale was set before.
 */
#include "level/MenuPause.h"

#include "platform/scene/Engine.h"

namespace bs {

void MenuPause::PauseOn() { engine().setTimeScale(0.0f); }

void MenuPause::PauseOff() { engine().setTimeScale(1.0f); }

}  // namespace bs
