#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace bs {

// Texts the game shows beyond the sixteen lists of the language table, by name. They come
// from a second file of each language beside the first ("Languages/ru_RU.extra.json"):
// one JSON object of name -> text.
class LangExtra {
 public:
  // The notice shown while a save waits for the store (another program holding it, a full disk).
  static constexpr std::string_view kSaveRetrying = "saveRetrying";
  // Every name the game reads; each language's file has every one.
  static constexpr std::array<std::string_view, 1> kNames = {kSaveRetrying};

  // The text under the name; empty when the file lacked it.
  const std::string& text(std::string_view name) const;
  bool empty() const { return texts_.empty(); }

  struct Parsed;
  // Unknown names are kept (the file may be ahead of the code); a value that is not a text
  // is left out and reported, as is a name of kNames the file lacks.
  static Parsed parse(std::string_view text, std::string_view fileName);

  bool operator==(const LangExtra&) const = default;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

struct LangExtra::Parsed {
  LangExtra table;
  bool usable = false;  // false when the text was not a JSON object at all
  std::string error;    // empty when every name read cleanly, else the problems, naming the file
};

}  // namespace bs
