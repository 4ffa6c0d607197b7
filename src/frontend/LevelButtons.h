#include "shared/Scenes.h"
#pragma once

#include <array>

namespace bs {

// What the number of levels won opens on the level-select screen: the buttons of levels 2
// to N + 1 (at most 7) become pressable and the pictures of levels 1 to N show a won level.
// Any other number than 0 to 7 opens nothing; nothing is ever locked again.
class LevelButtons {
 public:
  static constexpr int kLevels = Scenes::kLevels;

  // Entries 1 to 7 are the levels; entry 0 is unused.
  struct Plan {
    std::array<bool, kLevels + 1> pressable{};
    std::array<bool, kLevels + 1> won{};
  };
  static Plan plan(int levelsWon);
};

}  // namespace bs
