/*
 * Lets SDL decode the bytes, converts the samples to float in mono or stereo, and limits them to
 * -1..1 before building the clip. Each check that fails returns a reason in place of a clip.
 */
#include "platform/audio/WavReader.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace bs {

namespace {

WavReader::Result failure(std::string error) { return {std::nullopt, std::move(error)}; }

// Owns what SDL_LoadWAV_RW allocated.
struct LoadedWav {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // Frees the buffer on every return path, including a failed load, where the null pointer is
  // harmless.
  ~LoadedWav() { SDL_FreeWAV(buffer); }
};

}  // namespace

WavReader::Result WavReader::read(std::string clipName, std::string_view bytes) {
  if (bytes.empty()) return failure("the file is empty");
  if (bytes.size() > kMaxFileBytes) {
    return failure("the file is larger than " + std::to_string(kMaxFileBytes) + " bytes");
  }
  // The size limit above keeps this cast to int in range. The stream reads the caller's bytes
  // directly.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return failure(SDL_GetError());
  LoadedWav wav;
  // The argument 1 makes SDL close the stream, on failure too.
  if (!SDL_LoadWAV_RW(stream, 1, &wav.format, &wav.buffer, &wav.length)) {
    return failure(std::string("not a WAV file SDL can read: ") + SDL_GetError());
  }
  if (wav.format.freq < AudioClip::kMinSampleRate || wav.format.freq > AudioClip::kMaxSampleRate) {
    return failure("unsupported sample rate " + std::to_string(wav.format.freq) + " Hz");
  }
  if (wav.format.channels < 1) return failure("the file has no channels");
  if (wav.length == 0) return failure("the file holds no samples");
  int channels = wav.format.channels == 1 ? 1 : 2;
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, wav.format.format, wav.format.channels, wav.format.freq, AUDIO_F32SYS,
                        static_cast<Uint8>(channels), wav.format.freq) < 0) {
    return failure(std::string("cannot convert its samples: ") + SDL_GetError());
  }
  // Conversion happens in place and may grow the data, hence the multiplier.
  std::vector<Uint8> work(static_cast<std::size_t>(wav.length) *
                          static_cast<std::size_t>(conversion.len_mult));
  std::memcpy(work.data(), wav.buffer, wav.length);
  conversion.buf = work.data();
  conversion.len = static_cast<int>(wav.length);
  std::size_t outputBytes = wav.length;
  if (conversion.needed) {
    if (SDL_ConvertAudio(&conversion) < 0) {
      return failure(std::string("cannot convert its samples: ") + SDL_GetError());
    }
    outputBytes = static_cast<std::size_t>(conversion.len_cvt);
  }
  std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(channels);
  // Integer division drops a partial last frame: 20 bytes of stereo float, at 8 bytes per frame,
  // give 2 frames.
  std::size_t frames = outputBytes / frameBytes;
  if (frames == 0) return failure("the file holds no samples");
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  for (float& sample : samples) {
    // The negated range test also catches NaN, which fails both comparisons and becomes 0. A
    // sample of 1.3 becomes 1, and negative infinity becomes -1.
    if (!(sample >= -1.0f && sample <= 1.0f)) sample = sample > 0.0f ? 1.0f : (sample < 0.0f ? -1.0f : 0.0f);
  }
  return {AudioClip(std::move(clipName), wav.format.freq, channels, std::move(samples)), {}};
}

}  // namespace bs
