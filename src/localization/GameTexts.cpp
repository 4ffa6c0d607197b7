/*
 * Holds the current set of extra texts and parses the files they come from. parse only returns a
 * result and leaves the current set alone; a caller puts it in force through replace.
 */
#include "localization/GameTexts.h"

#include "platform/core/JsonText.h"

namespace bs {

GameTexts& GameTexts::current() {
  static GameTexts texts;
  return texts;
}

std::string GameTexts::get(std::string_view key) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  return "[" + std::string(key) + "]";
}

std::string GameTexts::filePath(std::string_view code) { return "Languages/" + std::string(code) + ".extra.json"; }

GameTexts::Parsed GameTexts::parse(std::string_view text, std::string_view fileName) {
  Parsed parsed;
  std::string file(fileName);
  JsonParseResult json = parseJsonText(text);
  if (!json.ok()) {
    parsed.error = file + ": " + json.error;
    return parsed;
  }
  if (!json.value.is_object()) {
    parsed.error = file + ": expected a JSON object of texts by key, found " + describeJsonType(json.value);
    return parsed;
  }
  // Set before the entries are read, so a file with some bad entries is still usable and can carry
  // an error as well.
  parsed.usable = true;
  std::string problems;
  int count = 0;
  for (const auto& [key, value] : json.value.items()) {
    if (value.is_string()) {
      parsed.texts[key] = value.get<std::string>();
    } else if (count++ == 0) {
      problems = key + ": expected a text, found " + describeJsonType(value);
    }
  }
  // Only the first bad entry is described: with three, the message names one and ends in "(and 2
  // more)".
  if (count > 1) problems += " (and " + std::to_string(count - 1) + " more)";
  if (!problems.empty()) parsed.error = file + ": " + problems;
  return parsed;
}

}  // namespace bs
