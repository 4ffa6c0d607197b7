#pragma once

#include "effects/MusicChain.h"

namespace bs {

class TypeRegistry;

// The music of a menu screen: the warm-up clip (index 0), the intro (index 1), then sections
// drawn from index 2 on. The intro and every section write "Playing clip: NAME" to the log;
// an empty list writes "Please add music segments!" and nothing plays.
class MusicPlayer : public MusicChain {
 public:
  bool playIntro = true;

  MusicPlayer() : MusicChain(2, true) {}

  static void registerType(TypeRegistry& registry);

 protected:
  bool openingDue() const override { return playIntro; }
  void openingPlayed() override { playIntro = false; }
  void nothingToPlay() override;
};

}  // namespace bs
