#pragma once

#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "platform/audio/AudioService.h"

namespace bs::test {

// The level fixture with a silent audio service, which keeps clip lengths and what plays,
// moved on with each frame as the game moves its own.
class EffectsFixture : public LevelFixture {
 protected:
  EffectsFixture();
  ~EffectsFixture() override;

  // Adds a silent clip of that many seconds.
  void addClip(const std::string& name, double seconds);
  // Frames of 1/60 s, the audio service following each.
  void step(int count);
  void play(double seconds) { step(static_cast<int>(seconds * 60.0 + 0.5)); }

  AudioService audio;
};

}  // namespace bs::test
