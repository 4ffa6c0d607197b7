// A language file (either of the two a language has) and a stored language code.
#include <string>

#include "fuzz/FuzzTargets.h"
#include "localization/GameTexts.h"
#include "localization/LangText.h"
#include "localization/LanguageChoice.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"

namespace bs::fuzz {

void fuzzLanguageFile(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  LangText::Parsed table = LangText::parse(text, "assets/Languages/fuzz.json");
  // Screens read every list up to its length: a loaded table may never be shorter.
  for (const Lang::List& list : Lang::lists()) {
    if ((table.table.*list.member).size() < list.length) __builtin_trap();
  }
  GameTexts::Parsed extra = GameTexts::parse(text, "assets/Languages/fuzz.extra.json");
  if (!extra.usable && !extra.texts.empty()) __builtin_trap();

  // The same bytes as a stored code: never a path, and its log line stays well-formed.
  Log log;
  log.setEcho(false);
  std::string code = LanguageChoice::loadableCode(text, log);
  if (!LanguageChoice::known(code)) __builtin_trap();
  for (const Log::Line& line : log.lines()) {
    if (!Utf8Text::valid(line.text) || line.text.find('\n') != std::string::npos) __builtin_trap();
  }
}

}  // namespace bs::fuzz
