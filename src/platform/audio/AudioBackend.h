#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/audio/AudioGroup.h"

namespace bs {

class AudioClip;

// Names one playing (or finished) sound. Ids are never reused within a back end, so an id
// of a sound that ended reads as not playing even after its channel plays something else.
using AudioSourceId = std::uint32_t;
constexpr AudioSourceId kNoAudioSource = 0;

struct AudioPlayOptions {
  AudioGroup group = AudioGroup::Sound;
  float volume = 1.0f;  // linear, 0 to 1, before the group's gain
  bool loop = false;
};

// Where sounds go: a real device or nowhere. Both kinds report the same playing state and
// positions, so headless runs see what a device would give.
class AudioBackend {
 public:
  // Sounds that can play at once; a broadside of both sides with splashes fits easily.
  static constexpr int kMaxSources = 64;

  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // Whether playing a clip needs its samples (a device) or only its length (silence).
  virtual bool needsSamples() const = 0;
  // Starts the clip from its beginning. Gives kNoAudioSource when all sources are busy.
  virtual AudioSourceId play(const AudioClip& clip, const AudioPlayOptions& options) = 0;
  virtual void stop(AudioSourceId source) = 0;
  virtual void stopAll() = 0;
  virtual bool isPlaying(AudioSourceId source) const = 0;
  // Seconds into the clip (a looped clip starts again from 0); 0 once the sound has ended.
  virtual double timePlayed(AudioSourceId source) const = 0;
  virtual void setVolume(AudioSourceId source, float volume) = 0;
  // Source volume times its group's gain, as sent to the output; 0 for an ended sound.
  virtual float outputGain(AudioSourceId source) const = 0;
  virtual void setGroupGain(AudioGroup group, float gain) = 0;
  virtual std::size_t playingCount() const = 0;
  // Moves the back end's clock by real (unscaled) seconds; a device keeps its own clock.
  virtual void advance(double seconds) = 0;
  // Stops the clip's sounds and drops anything prepared from it, before the clip goes away.
  virtual void releaseClip(const AudioClip& clip) = 0;
};

}  // namespace bs
