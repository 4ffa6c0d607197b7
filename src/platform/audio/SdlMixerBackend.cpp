/*
 * Plays clips on the channels of SDL_mixer's output and hands each started sound an id. play takes
 * an idle channel, converts the clip to the device's format on first use and keeps the result
 * under the clip's address, so releaseClip must be called before a clip is destroyed or moved. The
 * audio thread adds up the bytes each channel consumes, and timePlayed turns that count into a
 * position. An id counts as playing only while its channel is busy and still owned by it; entries
 * of ended sounds may linger until the next play or advance drops them.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Log.h"
#include "platform/core/QuietStandardError.h"

namespace bs {

namespace {

// SDL_mixer has one output for the whole process.
bool deviceInUse = false;

// Bytes of a channel's sound the device has taken; written on the audio thread.
struct ChannelCounter {
  std::atomic<std::uint64_t> bytes{0};
};

// Runs as a channel effect purely to see how many bytes pass, and leaves the sound itself
// unchanged. Relaxed order is enough because no other data is published through the count.
void countBytes(int /*channel*/, void* /*stream*/, int length, void* counter) {
  static_cast<ChannelCounter*>(counter)->bytes.fetch_add(static_cast<std::uint64_t>(length),
                                                         std::memory_order_relaxed);
}

// The chunk points into data and does not own it, so the two must live and die together.
struct PreparedChunk {
  std::vector<Uint8> data;
  Mix_Chunk* chunk = nullptr;
  std::size_t frames = 0;
};

}  // namespace

struct SdlMixerBackend::Device {
  int rate = kDeviceRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  int frameBytes = 4;
  // A fixed array, because the audio thread holds pointers to these counters while channels play.
  std::array<ChannelCounter, kMaxSources> counters;
  std::array<AudioSourceId, kMaxSources> owners{};  // the source last started on each channel
  std::map<const AudioClip*, PreparedChunk> chunks;

  // Channels are halted first so the mixer no longer reads a chunk when it is freed. The sample
  // buffers and counters are members, destroyed after this body, so they outlast the closing of
  // the device.
  ~Device() {
    Mix_HaltChannel(-1);
    for (auto& [clip, prepared] : chunks) Mix_FreeChunk(prepared.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceInUse = false;
  }

  // Converts the clip to the device's format once; nothing when SDL cannot convert it.
  const PreparedChunk* prepare(const AudioClip& clip, Log& log) {
    // Map nodes do not move, so the returned pointer stays valid until releaseClip erases the
    // entry.
    if (auto found = chunks.find(&clip); found != chunks.end()) return &found->second;
    const std::vector<float>& samples = clip.samples();
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, static_cast<Uint8>(clip.channelCount()),
                          clip.sampleRate(), format, static_cast<Uint8>(channels), rate) < 0) {
      log.error("audio: clip '" + clip.name() + "' cannot be converted for the device: " + SDL_GetError());
      return nullptr;
    }
    PreparedChunk prepared;
    int inputBytes = static_cast<int>(samples.size() * sizeof(float));
    conversion.len = inputBytes;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    prepared.data.resize(static_cast<std::size_t>(inputBytes) *
                         static_cast<std::size_t>(conversion.len_mult));
    std::copy_n(reinterpret_cast<const Uint8*>(samples.data()), inputBytes, prepared.data.data());
    conversion.buf = prepared.data.data();
    if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) {
      log.error("audio: clip '" + clip.name() + "' cannot be converted for the device: " + SDL_GetError());
      return nullptr;
    }
    std::size_t outputBytes = conversion.needed ? static_cast<std::size_t>(conversion.len_cvt)
                                                : static_cast<std::size_t>(inputBytes);
    // Keeps whole frames only: with 4-byte frames, 4098 bytes become 4096, which is 1024 frames.
    outputBytes -= outputBytes % static_cast<std::size_t>(frameBytes);
    prepared.data.resize(outputBytes);
    prepared.frames = outputBytes / static_cast<std::size_t>(frameBytes);
    prepared.chunk = Mix_QuickLoad_RAW(prepared.data.data(), static_cast<Uint32>(outputBytes));
    if (!prepared.chunk) {
      log.error("audio: clip '" + clip.name() + "' cannot be loaded: " + Mix_GetError());
      return nullptr;
    }
    // Moving the vector hands over its heap block, so the chunk's pointer into it stays good.
    return &chunks.emplace(&clip, std::move(prepared)).first->second;
  }
};

std::unique_ptr<AudioBackend> SdlMixerBackend::open(Log& log) {
  // The flag is set only after a successful open and cleared when Device is destroyed, so a failed
  // attempt can be tried again.
  if (deviceInUse) {
    log.error("audio: the device is already open; this output stays silent");
    return std::make_unique<SilentBackend>();
  }
  int started = 0;
  int opened = 0;
  {
    // Sound drivers print their probing to the terminal; the line below says what matters.
    QuietStandardError quiet;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (started == 0) opened = Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceBufferFrames);
  }
  if (started != 0) {
    log.error(std::string("audio: cannot start SDL audio (") + SDL_GetError() + "); sound is off");
    return std::make_unique<SilentBackend>();
  }
  if (opened != 0) {
    log.error(std::string("audio: cannot open the audio device (") + Mix_GetError() + "); sound is off");
    // Undoes the successful subsystem start, since no Device exists yet to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentBackend>();
  }
  deviceInUse = true;
  auto device = std::make_unique<Device>();
  Mix_AllocateChannels(kMaxSources);
  // The device may settle on another format than the one asked for, so conversion and timing use
  // what it reports. Signed 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame.
  Mix_QuerySpec(&device->rate, &device->format, &device->channels);
  device->frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(device->format) / 8) * device->channels;
  log.info("audio: device open at " + std::to_string(device->rate) + " Hz, " +
           std::to_string(device->channels) + " channels (" + SDL_GetCurrentAudioDriver() + ")");
  return std::unique_ptr<AudioBackend>(new SdlMixerBackend(log, std::move(device)));
}

SdlMixerBackend::SdlMixerBackend(Log& log, std::unique_ptr<Device> device)
    : log_(log), device_(std::move(device)) {}

// Defined here, where Device is a complete type that unique_ptr can delete.
SdlMixerBackend::~SdlMixerBackend() = default;

int SdlMixerBackend::freeChannel() const {
  for (int channel = 0; channel < kMaxSources; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

// Checking the owner as well as the channel's activity keeps an old id from passing for a newer
// sound that reuses its channel.
const SdlMixerBackend::Source* SdlMixerBackend::live(AudioSourceId source) const {
  auto found = sources_.find(source);
  if (found == sources_.end()) return nullptr;
  int channel = found->second.channel;
  if (device_->owners[static_cast<std::size_t>(channel)] != source || !Mix_Playing(channel)) return nullptr;
  return &found->second;
}

// SDL takes whole steps up to 128: volume 0.5 in a group at gain 0.5 gives 32.
void SdlMixerBackend::applyVolume(const Source& source) const {
  float gain = source.options.volume * (source.options.group == AudioGroup::Music ? musicGain_ : soundGain_);
  Mix_Volume(source.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

// Gives kNoAudioSource only when every channel is busy. An empty clip, or one that cannot be
// converted or started, still gets a fresh id, which then behaves like a sound that has already
// ended.
AudioSourceId SdlMixerBackend::play(const AudioClip& clip, const AudioPlayOptions& options) {
  forgetEnded();
  int channel = freeChannel();
  if (channel < 0) return kNoAudioSource;
  AudioSourceId id = nextId_++;
  if (clip.frameCount() == 0) return id;
  const PreparedChunk* prepared = device_->prepare(clip, log_);
  if (!prepared) return id;
  auto index = static_cast<std::size_t>(channel);
  // Counting starts before the channel does, so no device callback is missed.
  Mix_UnregisterAllEffects(channel);
  // The channel is idle here, so the count restarts from zero without a callback adding to it.
  device_->counters[index].bytes.store(0);
  Mix_RegisterEffect(channel, countBytes, nullptr, &device_->counters[index]);
  Source source{channel, &clip, options};
  source.options.volume = std::clamp(options.volume, 0.0f, 1.0f);
  applyVolume(source);
  device_->owners[index] = id;
  if (Mix_PlayChannel(channel, prepared->chunk, options.loop ? -1 : 0) < 0) {
    log_.error("audio: clip '" + clip.name() + "' cannot be played: " + Mix_GetError());
    device_->owners[index] = kNoAudioSource;
    return id;
  }
  sources_.emplace(id, source);
  return id;
}

// Halts only a live source, so a stale id cannot cut off another sound on the same channel.
void SdlMixerBackend::stop(AudioSourceId source) {
  if (const Source* playing = live(source)) Mix_HaltChannel(playing->channel);
  sources_.erase(source);
}

void SdlMixerBackend::stopAll() {
  Mix_HaltChannel(-1);
  sources_.clear();
}

bool SdlMixerBackend::isPlaying(AudioSourceId source) const { return live(source) != nullptr; }

// Gives 0 once the source has ended, not the clip's length. For a looping clip of 88200 frames at
// 44100 Hz with 4-byte frames, 529200 bytes are 132300 frames, which wrap to 44100, or 1.0 second.
double SdlMixerBackend::timePlayed(AudioSourceId source) const {
  const Source* playing = live(source);
  if (!playing) return 0.0;
  auto found = device_->chunks.find(playing->clip);
  if (found == device_->chunks.end() || found->second.frames == 0) return 0.0;
  std::uint64_t frames = device_->counters[static_cast<std::size_t>(playing->channel)].bytes.load() /
                         static_cast<std::uint64_t>(device_->frameBytes);
  std::uint64_t clipFrames = found->second.frames;
  frames = playing->options.loop ? frames % clipFrames : std::min(frames, clipFrames);
  return static_cast<double>(frames) / device_->rate;
}

void SdlMixerBackend::setVolume(AudioSourceId source, float volume) {
  auto found = sources_.find(source);
  if (found == sources_.end() || !live(source)) return;
  found->second.options.volume = std::clamp(volume, 0.0f, 1.0f);
  applyVolume(found->second);
}

float SdlMixerBackend::outputGain(AudioSourceId source) const {
  const Source* playing = live(source);
  if (!playing) return 0.0f;
  return playing->options.volume * (playing->options.group == AudioGroup::Music ? musicGain_ : soundGain_);
}

// The gain is stored for sounds started later and applied at once to the group's live ones.
void SdlMixerBackend::setGroupGain(AudioGroup group, float gain) {
  (group == AudioGroup::Music ? musicGain_ : soundGain_) = std::clamp(gain, 0.0f, 1.0f);
  for (const auto& [id, source] : sources_) {
    if (source.options.group == group && live(id)) applyVolume(source);
  }
}

std::size_t SdlMixerBackend::playingCount() const {
  std::size_t count = 0;
  for (const auto& [id, source] : sources_) count += live(id) ? 1 : 0;
  return count;
}

// The device keeps its own time, so the seconds are ignored and only ended entries are dropped.
void SdlMixerBackend::advance(double /*seconds*/) { forgetEnded(); }

void SdlMixerBackend::forgetEnded() {
  std::erase_if(sources_, [this](const auto& entry) { return live(entry.first) == nullptr; });
}

// Stops every source of the clip before its chunk and samples are freed, as the mixer reads them
// directly while playing.
void SdlMixerBackend::releaseClip(const AudioClip& clip) {
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (it->second.clip == &clip) {
      if (live(it->first)) Mix_HaltChannel(it->second.channel);
      it = sources_.erase(it);
    } else {
      ++it;
    }
  }
  if (auto found = device_->chunks.find(&clip); found != device_->chunks.end()) {
    Mix_FreeChunk(found->second.chunk);
    device_->chunks.erase(found);
  }
}

}  // namespace bs
