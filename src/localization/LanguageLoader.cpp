/*
 * Carries the stored language code through to the shared tables: the code is checked, its file
 * fetched and parsed, and the current table replaced only once the parse gave a usable result. The
 * game's other texts follow from a second file. chooseOnFirstStart must run before the first
 * LangLoad for the device language to count.
 */
#include "localization/LanguageLoader.h"

#include "localization/GameTexts.h"
#include "localization/LangText.h"
#include "localization/LanguageChoice.h"
#include "localization/Languages.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"

namespace bs {

LanguageLoader::LanguageLoader(PreferenceStore& store, const AssetFolder& assets, Log& log)
    : store_(store), assets_(assets), log_(log) {}

void LanguageLoader::chooseOnFirstStart(std::string_view deviceLanguage) {
  // A stored code is kept whatever its value; LangLoad deals with unknown ones.
  if (store_.hasKey(kKey)) return;
  store_.setText(kKey, LanguageChoice::firstStartCode(deviceLanguage));
}

std::string LanguageLoader::filePath(std::string_view code) { return "Languages/" + std::string(code) + ".json"; }

bool LanguageLoader::LangLoad() {
  // A missing key becomes an empty code, which loadableCode logs and turns into English.
  std::string code = LanguageChoice::loadableCode(store_.getText(kKey).value_or(""), log_);
  std::string path = filePath(code);
  AssetFolder::Fetch fetched = assets_.fetch(path, kJsonMaxBytes);
  if (!fetched.text) {
    log_.error("language file " + fetched.error + "; the texts stay as they were");
    return false;
  }
  LangText::Parsed parsed = LangText::parse(*fetched.text, "assets/" + path);
  if (!parsed.usable) {
    log_.error("language file " + parsed.error + "; the texts stay as they were");
    return false;
  }
  if (!parsed.error.empty()) log_.error("language file " + parsed.error);
  // Moved only after parsing, because parse reads this text through a view.
  json_ = std::move(*fetched.text);
  code_ = code;
  // Assigns into the existing object, so references such as LangSystem::lng see the new texts.
  Languages::current() = std::move(parsed.table);
  // A failure in the second file is logged there and does not change the result.
  loadGameTexts(code);
  return true;
}

void LanguageLoader::loadGameTexts(const std::string& code) {
  std::string path = GameTexts::filePath(code);
  AssetFolder::Fetch fetched = assets_.fetch(path, kJsonMaxBytes);
  if (!fetched.text) {
    log_.error("language file " + fetched.error + "; the game's other texts stay as they were");
    return;
  }
  GameTexts::Parsed parsed = GameTexts::parse(*fetched.text, "assets/" + path);
  if (!parsed.error.empty()) log_.error("language file " + parsed.error);
  if (parsed.usable) GameTexts::current().replace(std::move(parsed.texts));
}

}  // namespace bs
