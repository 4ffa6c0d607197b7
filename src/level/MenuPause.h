#pragma once

#include "platform/scene/Component.h"

namespace bs {

// The level's pause buttons: game time stops and goes on. Showing the pause panel is the
// buttons' other call (see ClickActions).
class MenuPause : public Component {
 public:
  void PauseOn();
  void PauseOff();
};

}  // namespace bs
