#pragma once

#include <optional>
#include <string_view>

namespace bs {

// Every sound belongs to one mixer group, whose volume parameter scales it.
enum class AudioGroup { Music, Sound };

constexpr std::string_view audioGroupName(AudioGroup group) {
  return group == AudioGroup::Music ? "music" : "sound";
}

// "music" or "sound"; anything else gives nothing.
constexpr std::optional<AudioGroup> parseAudioGroup(std::string_view text) {
  if (text == "music") return AudioGroup::Music;
  if (text == "sound") return AudioGroup::Sound;
  return std::nullopt;
}

}  // namespace bs
