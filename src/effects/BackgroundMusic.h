#pragma once

#include "platform/scene/Component.h"

namespace bs {

// What the island interface asks of the level's background music player: opening the island
// menu stops the chain of music sections it is waiting on. The music player implements it.
class BackgroundMusic : public Component {
 public:
  virtual void TaskStopCoroutine() = 0;
};

}  // namespace bs
