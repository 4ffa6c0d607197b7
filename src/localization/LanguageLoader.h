#pragma once

#include <string>
#include <string_view>

namespace bs {

class AssetFolder;
class Log;
class PreferenceStore;

// Chooses and loads the language file into the class-wide table (Languages::current()).
class LanguageLoader {
 public:
  static constexpr std::string_view kKey = "Language";  // preference key of the chosen code

  // All three must outlive the loader.
  LanguageLoader(PreferenceStore& store, const AssetFolder& assets, Log& log);

  // On the first start (no code stored yet) stores the code for the device language.
  void chooseOnFirstStart(std::string_view deviceLanguage);
  // Loads the file of the stored language and makes it the current table, and the
  // language's second file of the game's other texts (GameTexts). A code without
  // a file loads English instead. When the file is missing or is not a JSON object the
  // current table stays as it was (it is always complete) and one error names the file.
  // False when the table was not replaced.
  bool LangLoad();

  // The text of the language file last loaded, and its language code (English for a
  // stored code without a file).
  const std::string& json() const { return json_; }
  const std::string& code() const { return code_; }
  // "Languages/ru_RU.json", for a code that passed the allowlist.
  static std::string filePath(std::string_view code);

 private:
  void loadGameTexts(const std::string& code);

  PreferenceStore& store_;
  const AssetFolder& assets_;
  Log& log_;
  std::string json_;
  std::string code_;
};

}  // namespace bs
