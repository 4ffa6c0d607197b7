/*
 * Drives sounds for a scene object by keeping the id of its main sound and a list of one-shot ids.
 * Starting a sound goes through audio(), which logs a missing service once; stopping and the
 * queries read the service directly and stay quiet. The frame call sends volume changes to the
 * main sound and drops the ids of finished one-shots.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"

namespace bs {

// The ids, the applied volume and the warning flag are left out and take their defaults, so a copy
// cannot stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      group(other.group),
      volume(other.volume),
      loop(other.loop),
      playOnStart(other.playOnStart) {}

AudioService* AudioSource::audio() const {
  AudioService* service = services().audio;
  if (!service && !warnedNoService_) {
    warnedNoService_ = true;
    if (services().log) {
      services().log->info("audio: no audio service; '" + object().name() + "' stays silent");
    }
  }
  return service;
}

void AudioSource::onStart() {
  if (playOnStart) play();
}

void AudioSource::onActivate() {
  // The first activation comes before the start call, which plays then.
  if (started() && playOnStart) play();
}

void AudioSource::onDeactivate() { stop(); }

void AudioSource::onRemove() { stop(); }

void AudioSource::onFrame() {
  // A volume changed from outside (a script, the inspector) reaches the playing sound.
  if (volume != appliedVolume_ && playing_ != kNoAudioSource) {
    if (AudioService* service = audio()) service->setVolume(playing_, std::clamp(volume, 0.0f, 1.0f));
    // The raw value is remembered, not the clamped one: a volume of 1.5 is sent as 1.0 once,
    // instead of differing again on each frame.
    appliedVolume_ = volume;
  }
  if (!oneShots_.empty()) {
    AudioService* service = audio();
    // Without this the list would grow with each shot fired.
    std::erase_if(oneShots_, [service](AudioSourceId id) { return !service || !service->isPlaying(id); });
  }
}

void AudioSource::play() {
  AudioService* service = audio();
  if (!service) return;
  // The old id is about to be overwritten, after which this source could no longer stop that
  // sound.
  if (playing_ != kNoAudioSource) service->stop(playing_);
  appliedVolume_ = volume;
  // A failed start stores kNoAudioSource, which leaves the source idle.
  playing_ = service->play(clip, {group, std::clamp(volume, 0.0f, 1.0f), loop});
}

void AudioSource::stop() {
  AudioService* service = services().audio;
  if (service) {
    service->stop(playing_);
    for (AudioSourceId id : oneShots_) service->stop(id);
  }
  playing_ = kNoAudioSource;
  oneShots_.clear();
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  AudioService* service = audio();
  if (!service) return;
  // The product is clamped: 0.8 * 0.5 plays at 0.4, 1.0 * 3.0 at 1.0. Later changes to `volume` do
  // not reach a one-shot.
  float shotVolume = std::clamp(volume * volumeScale, 0.0f, 1.0f);
  AudioSourceId id = service->play(clipName, {group, shotVolume, false});
  if (id != kNoAudioSource) oneShots_.push_back(id);
}

bool AudioSource::isPlaying() const {
  AudioService* service = services().audio;
  // One-shots do not count here.
  return service && playing_ != kNoAudioSource && service->isPlaying(playing_);
}

double AudioSource::timePlayed() const {
  AudioService* service = services().audio;
  return service && playing_ != kNoAudioSource ? service->timePlayed(playing_) : 0.0;
}

double AudioSource::clipLength() const {
  AudioService* service = services().audio;
  if (!service) return 0.0;
  return service->clipLength(clip).value_or(0.0);
}

}  // namespace bs
