#pragma once

#include "platform/scene/Component.h"
#include "shared/Scenes.h"

namespace bs {

// The level's exit button: back to the level-select screen.
class buttonExit : public Component {
 public:
  static constexpr int kLevelSelectScene = Scenes::kLevelSelect;

  void ExitGame();
};

}  // namespace bs
