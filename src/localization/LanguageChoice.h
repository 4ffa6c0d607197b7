#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bs {

class Log;

// Which language the game shows: the first-start choice from the device language, and the
// allowlist that keeps any other code away from file paths.
class LanguageChoice {
 public:
  static constexpr std::string_view kRussian = "ru_RU";
  static constexpr std::string_view kEnglish = "en_US";
  // Every code with a language file, in the flag button's switch order.
  static constexpr std::array<std::string_view, 2> kKnownCodes = {kRussian, kEnglish};

  // Reads one environment variable; nothing when it is unset.
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  // The device language: the --language value when given, else the first set of LC_ALL,
  // LC_MESSAGES and LANG (such as "uk_UA.UTF-8"); empty when none is set.
  static std::string deviceLanguage(const std::optional<std::string>& commandLine, const Environment& environment);
  // The language part of a locale name, lower case: "uk_UA.UTF-8" -> "uk", "C" -> "c".
  static std::string languageOf(std::string_view locale);
  // Russian for a device set to Russian, Ukrainian or Belarusian, English for any other.
  static std::string firstStartCode(std::string_view deviceLanguage);

  static bool known(std::string_view code);
  // The code itself when it has a language file; English otherwise, with an error line, so
  // a tampered stored value never reaches a path.
  static std::string loadableCode(std::string_view code, Log& log);
};

}  // namespace bs
