#pragma once

#include <string>

#include "level/LevelFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace bs::test {

// One of the game's seven levels as it ships, loaded as the game starts it from the level
// select: physics, and the sea's navigation mesh baked around the land. Its tests are of
// every level's own content, so they load the real scenes.
class EveryLevelFixture : public LevelFixture {
 protected:
  EveryLevelFixture();
  ~EveryLevelFixture() override;

  // Loads level `level` with the profile naming it as the level being played; skips the
  // test while its scene is not written yet.
  void loadLevel(int level);
  // "level 2 (assets/scenes/3.json), /Wreck1": what a failure names.
  std::string where(const SceneObject& object) const;
  std::string where() const;
  int level() const { return level_; }

  NavigationWorld navigation;

 private:
  void requireWritten(int level);

  int level_ = 0;
};

}  // namespace bs::test
