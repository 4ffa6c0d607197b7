#pragma once

#include "platform/scene/Handle.h"
#include "shared/Scenes.h"

namespace bs {

class IslandScreen;
class Scene;
class viewReclama;

// Leaving the level (from the pause panel, the game-over panel and the victory notice): on a
// level begun and not won the buildings are kept in their snapshots (LevelProgress), the
// profile is saved, the music stops, the interstitial advert shows if it has loaded, and the
// level-select screen loads. The handle is the island interface's registered field.
class LevelExit {
 public:
  static constexpr int kLevelSelectScene = Scenes::kLevelSelect;

  Handle<viewReclama> _viewReclama;

  void leave(const Scene& scene, IslandScreen& screen);
};

}  // namespace bs
