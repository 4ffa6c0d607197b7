/*
 * Turns a JSON object of named texts into a lookup table and answers lookups by name.
 */
#include "localization/LangExtra.h"

#include <vector>

#include "platform/core/JsonText.h"

namespace bs {

const std::string& LangExtra::text(std::string_view name) const {
  // The result is a reference, so an unknown name needs an empty string that outlives the call.
  static const std::string kNone;
  auto found = texts_.find(name);
  return found == texts_.end() ? kNone : found->second;
}

LangExtra::Parsed LangExtra::parse(std::string_view text, std::string_view fileName) {
  Parsed parsed;
  std::string file(fileName);
  JsonParseResult json = parseJsonObject(text, "texts");
  if (!json.ok()) {
    parsed.error = file + ": " + json.error;
    return parsed;
  }
  // Set before the entries are checked: a bad or missing entry is reported but does not reject the
  // file.
  parsed.usable = true;
  std::vector<std::string> problems;
  for (const auto& [name, value] : json.value.items()) {
    if (value.is_string()) {
      parsed.table.texts_[name] = value.get<std::string>();
    } else {
      problems.push_back(name + ": expected a text, found " + describeJsonType(value));
    }
  }
  for (std::string_view name : kNames) {
    // A name present with a wrong type was reported above, so only a name absent from the file
    // counts as missing.
    if (!parsed.table.texts_.count(name) && !json.value.contains(name)) problems.push_back(std::string(name) + ": missing");
  }
  for (const std::string& problem : problems) parsed.error += (parsed.error.empty() ? file + ": " : "; ") + problem;
  return parsed;
}

}  // namespace bs
