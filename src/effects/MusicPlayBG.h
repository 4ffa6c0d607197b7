#pragma once

#include "effects/MusicChain.h"

namespace bs {

class TypeRegistry;

// The level's background music: the warm-up clip (index 0), then sections drawn from
// index 1 on, writing nothing to the log. It sits on the island interface's music object,
// so hiding that object (game over, leaving the level) ends it.
class MusicPlayBG : public MusicChain {
 public:
  MusicPlayBG() : MusicChain(1, false) {}

  // Starts the chain again when it is not running (after it was hidden and shown, or ran
  // out of sections); a running chain is left as it is, so two never cut each other off.
  void TaskStartCoroutine();

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
