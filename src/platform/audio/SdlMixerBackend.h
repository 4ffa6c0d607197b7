#pragma once

#include <map>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace bs {

class Log;

// Plays through SDL_mixer on the audio device. Positions are counted from the samples the
// device has actually taken, so they follow the device's own clock. Only one can be open
// at a time (SDL_mixer has one output).
class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kDeviceRate = 44100;         // frames per second asked of the device
  static constexpr int kDeviceBufferFrames = 1024;  // frames per device callback, 256 to 4096

  // Opens the device. On any failure logs why and gives a SilentBackend instead.
  static std::unique_ptr<AudioBackend> open(Log& log);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view name() const override { return "sdl_mixer"; }
  bool needsSamples() const override { return true; }
  AudioSourceId play(const AudioClip& clip, const AudioPlayOptions& options) override;
  void stop(AudioSourceId source) override;
  void stopAll() override;
  bool isPlaying(AudioSourceId source) const override;
  double timePlayed(AudioSourceId source) const override;
  void setVolume(AudioSourceId source, float volume) override;
  float outputGain(AudioSourceId source) const override;
  void setGroupGain(AudioGroup group, float gain) override;
  std::size_t playingCount() const override;
  void advance(double seconds) override;
  void releaseClip(const AudioClip& clip) override;

 private:
  struct Device;
  struct Source {
    int channel;
    const AudioClip* clip;
    AudioPlayOptions options;
  };

  SdlMixerBackend(Log& log, std::unique_ptr<Device> device);
  const Source* live(AudioSourceId source) const;
  int freeChannel() const;
  void applyVolume(const Source& source) const;
  void forgetEnded();

  Log& log_;
  std::unique_ptr<Device> device_;
  std::map<AudioSourceId, Source> sources_;
  AudioSourceId nextId_ = 1;
  float musicGain_ = 1.0f;
  float soundGain_ = 1.0f;
};

}  // namespace bs
