/*
 * Turns a device locale into one of the known language codes, and checks a stored code against
 * those codes before a file name is built from it. Both paths end in English when nothing matches.
 */
#include "localization/LanguageChoice.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"

namespace bs {

std::string LanguageChoice::deviceLanguage(const std::optional<std::string>& commandLine,
                                           const Environment& environment) {
  // An empty value counts as not given here and in the loop below, so the search moves on to the
  // next source.
  if (commandLine && !commandLine->empty()) return *commandLine;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = environment(name);
    if (value && !value->empty()) return *value;
  }
  return {};
}

std::string LanguageChoice::languageOf(std::string_view locale) {
  // Without a separator find_first_of gives npos and substr keeps the whole text, so "rus" stays
  // "rus" while "ru-RU" becomes "ru".
  std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
  std::string lower;
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast.
  for (char c : language) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string LanguageChoice::firstStartCode(std::string_view deviceLanguage) {
  std::string language = languageOf(deviceLanguage);
  // Accepts both the two-letter and the three-letter language codes, already lower case from
  // languageOf.
  bool russianSpeaking = language == "ru" || language == "uk" || language == "be" || language == "rus" ||
                         language == "ukr" || language == "bel";
  return std::string(russianSpeaking ? kRussian : kEnglish);
}

bool LanguageChoice::known(std::string_view code) {
  return std::find(kKnownCodes.begin(), kKnownCodes.end(), code) != kKnownCodes.end();
}

std::string LanguageChoice::loadableCode(std::string_view code, Log& log) {
  if (known(code)) return std::string(code);
  if (code.empty()) {
    log.error("language: no language code is stored; loading " + std::string(kEnglish));
    return std::string(kEnglish);
  }
  // A stored value can be any bytes: show its start, escaped, never half a character.
  log.error("language: the stored code \"" + Utf8Text::quotedForLog(code, 40) + "\" has no language file; loading " +
            std::string(kEnglish));
  return std::string(kEnglish);
}

}  // namespace bs
