#pragma once

namespace bs {

// The game's scenes by number: the main menu, the level select, and level k as scene k + 1.
struct Scenes {
  static constexpr int kMainMenu = 0;
  static constexpr int kLevelSelect = 1;
  static constexpr int kLevels = 7;  // levels 1 to 7
  static constexpr int kFirstLevel = 2;

  // The scene of level k (1 to kLevels).
  static constexpr int ofLevel(int level) { return level + 1; }
  // The level a scene number plays, or 0 for a scene that is no level.
  static constexpr int levelOf(int scene) { return scene >= kFirstLevel && scene <= kLevels + 1 ? scene - 1 : 0; }
};

}  // namespace bs
