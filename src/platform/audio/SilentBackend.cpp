/*
 * Simulates playback as a map of sources whose positions move when advance is called. play adds an
 * entry, and advance wraps looping ones and erases those that reach their end, so presence in the
 * map means playing.
 */
#include "platform/audio/SilentBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace bs {

AudioSourceId SilentBackend::play(const AudioClip& clip, const AudioPlayOptions& options) {
  // Refuses before an id is used up. A finished source holds its slot until advance removes it.
  if (sources_.size() >= static_cast<std::size_t>(kMaxSources)) return kNoAudioSource;
  AudioSourceId id = nextId_++;
  // An empty clip ends the moment it starts, as on a device.
  if (clip.frameCount() == 0) return id;
  AudioPlayOptions kept = options;
  kept.volume = std::clamp(options.volume, 0.0f, 1.0f);
  sources_.emplace(id, Source{&clip, clip.lengthSeconds(), 0.0, kept});
  return id;
}

void SilentBackend::stop(AudioSourceId source) { sources_.erase(source); }

double SilentBackend::timePlayed(AudioSourceId source) const {
  auto found = sources_.find(source);
  return found == sources_.end() ? 0.0 : found->second.position;
}

void SilentBackend::setVolume(AudioSourceId source, float volume) {
  auto found = sources_.find(source);
  if (found != sources_.end()) found->second.options.volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentBackend::outputGain(AudioSourceId source) const {
  auto found = sources_.find(source);
  if (found == sources_.end()) return 0.0f;
  const AudioPlayOptions& options = found->second.options;
  return options.volume * (options.group == AudioGroup::Music ? musicGain_ : soundGain_);
}

void SilentBackend::setGroupGain(AudioGroup group, float gain) {
  (group == AudioGroup::Music ? musicGain_ : soundGain_) = std::clamp(gain, 0.0f, 1.0f);
}

void SilentBackend::advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0)) return;
  for (auto it = sources_.begin(); it != sources_.end();) {
    Source& source = it->second;
    source.position += seconds;
    if (source.position < source.length) {
      ++it;
    } else if (source.options.loop) {
      // Keeps the overshoot, even over several loops: a 2 s clip at 1.9 s advanced by 0.25 s lands
      // at 0.15 s. The length is not zero here because play does not store empty clips.
      source.position = std::fmod(source.position, source.length);
      ++it;
    } else {
      it = sources_.erase(it);
    }
  }
}

void SilentBackend::releaseClip(const AudioClip& clip) {
  // Drops sources by clip address, so no entry keeps a pointer to the released clip.
  std::erase_if(sources_, [&clip](const auto& entry) { return entry.second.clip == &clip; });
}

}  // namespace bs
