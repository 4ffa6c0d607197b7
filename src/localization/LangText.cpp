/*
 * Parses a language file into a full table. A fresh Lang already has its lists at read length, and
 * each list found in the file then overwrites its own member through the rows of Lang::lists().
 * Problems are gathered along the way and shortened to one error text.
 */
#include "localization/LangText.h"

#include <algorithm>
#include <vector>

#include "platform/core/JsonText.h"

namespace bs {

namespace {
// Needs at least one problem, since it takes the front one. Three problems give the first followed
// by " (and 2 more)".
std::string joined(const std::vector<std::string>& problems) {
  std::string text = problems.front();
  if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
  return text;
}

void readList(const Json& value, const Lang::List& list, std::vector<std::string>& entries,
              std::vector<std::string>& problems) {
  if (!value.is_array()) {
    problems.push_back(std::string(list.name) + ": expected an array of texts, found " + describeJsonType(value));
    return;
  }
  // Takes the longer of the two lengths: for options, read length 4, an array of 2 gives 4 entries
  // and an array of 6 keeps all 6.
  entries.assign(std::max(value.size(), list.length), std::string());
  for (std::size_t index = 0; index < value.size(); ++index) {
    const Json& entry = value[index];
    if (entry.is_string()) {
      entries[index] = entry.get<std::string>();
    } else {
      problems.push_back(std::string(list.name) + "[" + std::to_string(index) + "]: expected a text, found " +
                         describeJsonType(entry));
    }
  }
}
}  // namespace

LangText::Parsed LangText::parse(std::string_view text, std::string_view fileName) {
  Parsed parsed;
  std::string file(fileName);
  JsonParseResult json = parseJsonObject(text, "text lists");
  if (!json.ok()) {
    parsed.error = file + ": " + json.error;
    return parsed;
  }
  parsed.usable = true;
  std::vector<std::string> problems;
  for (const Lang::List& list : Lang::lists()) {
    auto value = json.value.find(list.name);
    if (value == json.value.end()) continue;
    readList(*value, list, parsed.table.*list.member, problems);
  }
  if (!problems.empty()) parsed.error = file + ": " + joined(problems);
  return parsed;
}

}  // namespace bs
