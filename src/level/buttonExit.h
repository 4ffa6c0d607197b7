#pragma once

#include "platform/scene/Component.h"

namespace bs {

// The level's exit button: back to the level-select screen.
class buttonExit : public Component {
 public:
  static constexpr int kLevelSelectScene = 1;

  void ExitGame();
};

}  // namespace bs
