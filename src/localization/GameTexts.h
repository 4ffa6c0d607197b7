#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bs {

// Texts the game shows beyond the sixteen lists of the language table (notices, help,
// forecasts), by key. They live in a second file per language beside the first,
// "Languages/ru_RU.extra.json": one JSON object of key to text, complete in every language.
// Loaded with the language table; the current set is class-wide like the table.
class GameTexts {
 public:
  static GameTexts& current();

  // The text for a key; the key itself in brackets ("[saveFailed]") when the file has none,
  // so a missing text shows on screen instead of nothing.
  std::string get(std::string_view key) const;
  bool has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  const std::map<std::string, std::string, std::less<>>& all() const { return texts_; }

  struct Parsed;
  // Reads a file's text; entries that are not texts are left out and reported.
  static Parsed parse(std::string_view text, std::string_view fileName);
  // "Languages/ru_RU.extra.json", for a code that passed the allowlist.
  static std::string filePath(std::string_view code);

  void replace(std::map<std::string, std::string, std::less<>> texts) { texts_ = std::move(texts); }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

struct GameTexts::Parsed {
  std::map<std::string, std::string, std::less<>> texts;
  bool usable = false;  // false when the text was not a JSON object at all
  std::string error;    // empty when every entry read cleanly, else the problems, naming the file
};

}  // namespace bs
