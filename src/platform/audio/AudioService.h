#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace bs {

class AssetFolder;
class Log;

// What the game reaches for sound: the clips by name, the mixer's named parameters and the
// back end. Nothing here needs SDL, so the scene library can hold a pointer to it freely.
class AudioService {
 public:
  enum class Output { Silent, Device };

  AudioService(Log& log, std::unique_ptr<AudioBackend> backend);
  // A device back end (falling back to silence with a log line) or a silent one, with every
  // clip synthesized and then replaced by assets/audio/NAME.wav where such a file exists.
  static std::unique_ptr<AudioService> create(Log& log, Output output, const AssetFolder* assets,
                                              std::uint64_t seed);
  ~AudioService();
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // Synthesizes every clip from the seed; then, with an asset folder, a readable WAV file of a
  // clip's name replaces it, and a broken one is logged and the synthesized clip kept.
  void loadClips(std::uint64_t seed, const AssetFolder* assets);
  // Adds a clip, or replaces the one of the same name (its sounds stop).
  void addClip(AudioClip clip);
  const AudioClip* clip(std::string_view name) const;
  std::vector<std::string> clipNames() const;
  // Seconds, or nothing for an unknown name.
  std::optional<double> clipLength(std::string_view name) const;
  // Readies a clip's samples in the background when the output will need them (a device),
  // so its first play does not stall a frame; nothing for silence or an unknown name.
  void prepare(std::string_view name) const;

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  // An unknown clip or all sources busy: a log line and kNoAudioSource.
  AudioSourceId play(std::string_view clipName, const AudioPlayOptions& options);
  void stop(AudioSourceId source) { backend_->stop(source); }
  void stopAll() { backend_->stopAll(); }
  bool isPlaying(AudioSourceId source) const { return backend_->isPlaying(source); }
  double timePlayed(AudioSourceId source) const { return backend_->timePlayed(source); }
  void setVolume(AudioSourceId source, float volume) { backend_->setVolume(source, volume); }
  float outputGain(AudioSourceId source) const { return backend_->outputGain(source); }
  std::size_t playingCount() const { return backend_->playingCount(); }

  // Once a frame with the unscaled frame time: sound goes on while the game is paused.
  void update(double unscaledSeconds) { backend_->advance(unscaledSeconds); }
  std::string_view backendName() const { return backend_->name(); }

 private:
  void applyGains();
  void applyOverride(const AssetFolder& assets, const std::string& name);

  Log& log_;
  AudioMixer mixer_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::unique_ptr<AudioBackend> backend_;  // last, so it goes first and no sound outlives its clip
};

}  // namespace bs
