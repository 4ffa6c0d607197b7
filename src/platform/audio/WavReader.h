#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace bs {

// Reads a WAV file's bytes into a clip: any sample format SDL reads, at its own rate, more
// than two channels mixed down to stereo.
class WavReader {
 public:
  struct Result {
    std::optional<AudioClip> clip;
    std::string error;  // why not, when there is no clip
  };

  static constexpr std::size_t kMaxFileBytes = 64u << 20;  // bytes; about six minutes of CD audio

  static Result read(std::string clipName, std::string_view bytes);
};

}  // namespace bs
