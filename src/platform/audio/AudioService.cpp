/*
 * Joins a table of named clips, the mixer and an output back end behind one interface. Loading
 * fills the table with synthesized clips and lets WAV files replace them one by one; play then
 * looks a clip up and hands it to the back end. Mixer changes travel the other way round, through
 * a listener that pushes both group gains to the back end.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"
#include "platform/store/AssetFolder.h"

namespace bs {

// A null back end becomes a silent one, so the other methods can use backend_ without a check.
AudioService::AudioService(Log& log, std::unique_ptr<AudioBackend> backend)
    : log_(log), mixer_(log), backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {
  // The mixer holds one listener: setting another through mixer() would cut the back end off from
  // volume changes.
  mixer_.setChangeListener([this] { applyGains(); });
  // The listener runs on changes alone, so the starting gains are pushed here.
  applyGains();
}

AudioService::~AudioService() { backend_->stopAll(); }

std::unique_ptr<AudioService> AudioService::create(Log& log, Output output, const AssetFolder* assets,
                                                   std::uint64_t seed) {
  std::unique_ptr<AudioBackend> backend =
      output == Output::Device ? SdlMixerBackend::open(log) : std::make_unique<SilentBackend>();
  auto service = std::make_unique<AudioService>(log, std::move(backend));
  service->loadClips(seed, assets);
  return service;
}

void AudioService::applyGains() {
  backend_->setGroupGain(AudioGroup::Music, mixer_.groupGain(AudioGroup::Music));
  backend_->setGroupGain(AudioGroup::Sound, mixer_.groupGain(AudioGroup::Sound));
}

void AudioService::loadClips(std::uint64_t seed, const AssetFolder* assets) {
  for (AudioClip& made : ClipSynthesizer(seed).makeAll()) {
    // Copied first, because the clip is moved from on the next line and the name is still needed
    // for the override.
    std::string name = made.name();
    addClip(std::move(made));
    // Files are looked up by synthesized clip name, so a WAV with some other name is not loaded
    // here.
    if (assets) applyOverride(*assets, name);
  }
}

void AudioService::applyOverride(const AssetFolder& assets, const std::string& name) {
  const std::string path = "audio/" + name + ".wav";
  // A missing file is the normal case and logs nothing.
  if (!assets.exists(path)) return;
  AssetFolder::Fetch fetched = assets.fetch(path, WavReader::kMaxFileBytes);
  if (!fetched.text) {
    log_.error("audio: " + fetched.error + "; the synthesized clip '" + name + "' is kept");
    return;
  }
  WavReader::Result read = WavReader::read(name, *fetched.text);
  if (!read.clip) {
    log_.error("audio: assets/" + path + ": " + read.error + "; the synthesized clip '" + name + "' is kept");
    return;
  }
  addClip(std::move(*read.clip));
  log_.info("audio: assets/" + path + " replaces the synthesized clip '" + name + "'");
}

void AudioService::addClip(AudioClip clip) {
  auto found = clips_.find(clip.name());
  if (found != clips_.end()) {
    // The back end must let go of the old clip before its contents are overwritten. Assigning into
    // the existing object keeps its address, so pointers handed out by clip() stay valid.
    backend_->releaseClip(*found->second);
    *found->second = std::move(clip);
    return;
  }
  // Taken out beforehand because the order in which emplace's arguments are evaluated is
  // unspecified, and the clip is moved in one of them.
  std::string name = clip.name();
  clips_.emplace(std::move(name), std::make_unique<AudioClip>(std::move(clip)));
}

const AudioClip* AudioService::clip(std::string_view name) const {
  auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second.get();
}

std::vector<std::string> AudioService::clipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

std::optional<double> AudioService::clipLength(std::string_view name) const {
  const AudioClip* found = clip(name);
  if (!found) return std::nullopt;
  return found->lengthSeconds();
}

void AudioService::prepare(std::string_view name) const {
  const AudioClip* found = clip(name);
  if (found && backend_->needsSamples()) found->prepareInBackground();
}

AudioSourceId AudioService::play(std::string_view clipName, const AudioPlayOptions& options) {
  const AudioClip* found = clip(clipName);
  if (!found) {
    log_.error("audio: no clip named '" + std::string(clipName) + "'");
    return kNoAudioSource;
  }
  AudioSourceId source = backend_->play(*found, options);
  if (source == kNoAudioSource) {
    log_.error("audio: all " + std::to_string(AudioBackend::kMaxSources) + " sources are busy; '" +
               std::string(clipName) + "' is not played");
  }
  return source;
}

}  // namespace bs
