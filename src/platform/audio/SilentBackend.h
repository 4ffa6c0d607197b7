#pragma once

#include <map>

#include "platform/audio/AudioBackend.h"

namespace bs {

// No device: keeps every source's clip length, position and state and moves them as time
// is advanced, so headless runs and tests see the timing a device would give.
class SilentBackend : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  bool needsSamples() const override { return false; }
  AudioSourceId play(const AudioClip& clip, const AudioPlayOptions& options) override;
  void stop(AudioSourceId source) override;
  void stopAll() override { sources_.clear(); }
  bool isPlaying(AudioSourceId source) const override { return sources_.contains(source); }
  double timePlayed(AudioSourceId source) const override;
  void setVolume(AudioSourceId source, float volume) override;
  float outputGain(AudioSourceId source) const override;
  void setGroupGain(AudioGroup group, float gain) override;
  std::size_t playingCount() const override { return sources_.size(); }
  void advance(double seconds) override;
  void releaseClip(const AudioClip& clip) override;

 private:
  struct Source {
    const AudioClip* clip;
    double length;    // seconds
    double position;  // seconds into the clip
    AudioPlayOptions options;
  };

  std::map<AudioSourceId, Source> sources_;
  AudioSourceId nextId_ = 1;
  float musicGain_ = 1.0f;
  float soundGain_ = 1.0f;
};

}  // namespace bs
