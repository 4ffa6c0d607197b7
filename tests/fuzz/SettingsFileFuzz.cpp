// The settings file as the game reads it at start: any text gives settings or one message.
#include <string>

#include "fuzz/FuzzTargets.h"
#include "platform/core/Utf8Text.h"
#include "platform/services/GameSettings.h"

namespace bs::fuzz {

void fuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  GameSettings::Read read = GameSettings::parse(text, "settings.json");
  // A refusal is one line of UTF-8 text naming the file; settings that pass are all set.
  if (!read.ok()) {
    if (read.error.rfind("settings.json", 0) != 0) __builtin_trap();
    if (!Utf8Text::valid(read.error) || read.error.find_first_of("\n\r") != std::string::npos) __builtin_trap();
    return;
  }
  const GameSettings& settings = read.settings;
  if (settings.leaderboardId.empty() || settings.storePageAddress.rfind("https://", 0) != 0) __builtin_trap();
}

}  // namespace bs::fuzz
