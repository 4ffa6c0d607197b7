#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bs {

// Makes every clip the game needs in code, so no sound files are needed. makeAll gives
// deferred clips: lengths at once, samples on first use, so start-up and headless runs pay
// nothing for sound they never play. The same seed always gives the same samples; each clip
// draws from its own stream, so clips do not depend on the order they are made in.
class ClipSynthesizer {
 public:
  static constexpr int kEffectSampleRate = 44100;  // frames per second
  static constexpr float kEffectPeak = 0.9f;       // linear; headroom below full scale

  explicit ClipSynthesizer(std::uint64_t seed) : seed_(seed) {}

  // Every clip (deferred): "cannon", "splash", "impact", "explosion", "click",
  // "fireworks_launch", "fireworks_burst", "day_bell", "coins", then the music of MusicScores::all
  // ("music_warmup", "music_intro", "harbour_intro", "music_section_1", "menu_section_1"...).
  std::vector<AudioClip> makeAll() const;
  // Each effect rendered now.
  AudioClip cannon() const;
  AudioClip splash() const;
  AudioClip impact() const;
  AudioClip explosion() const;
  AudioClip click() const;
  AudioClip fireworksLaunch() const;
  AudioClip fireworksBurst() const;
  AudioClip dayBell() const;
  AudioClip coins() const;

 private:
  std::uint64_t streamSeed(std::string_view name) const;

  std::uint64_t seed_;
};

}  // namespace bs
