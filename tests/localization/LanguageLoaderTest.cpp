/*
 * Runs the language loader against a temporary preference store and a temporary asset folder, then
 * checks the language files in the repository itself. A load reads the stored "Language" code,
 * falls back to en_US if the code is unknown, and fills two process-wide tables:
 * Languages::current() from the main file and GameTexts::current() from the .extra file. Because
 * those tables outlive a test, the fixture resets the Languages table before and after each one.
 * The last checks compare the real files with the table's lists and with each other.
 */
#include "localization/LanguageLoader.h"

#include <gtest/gtest.h>

#include <map>

#include "localization/GameTexts.h"
#include "localization/LangText.h"
#include "localization/Languages.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

// The members are built in the order they are declared: the store needs the data folder and the
// log, the asset folder needs the temporary assets, and the loader takes all three. Moving a
// member above one it uses would hand over an object not yet built.
class LanguageLoaderTest : public ::testing::Test {
 protected:
  LanguageLoaderTest() {
    log_.setEcho(false);
    assets_.write("Languages/ru_RU.json", R"({"menuMain":["Играть"]})");
    assets_.write("Languages/en_US.json", R"({"menuMain":["Play"]})");
    assets_.write("Languages/ru_RU.extra.json", R"({"saveFailed":"Не сохранено"})");
    assets_.write("Languages/en_US.extra.json", R"({"saveFailed":"Not saved"})");
    // Files a tampered code could point at.
    assets_.write("Languages/evil.json", R"({"menuMain":["evil"]})");
    assets_.write("evil.json", R"({"menuMain":["evil"]})");
    // The table is shared by the whole process, so a test that ran earlier could otherwise leave
    // its texts here and make a failed load look like a good one.
    Languages::current() = Lang();
  }
  ~LanguageLoaderTest() override { Languages::current() = Lang(); }

  // The first menu text is enough to tell which file was loaded, as each file written above has a
  // different one.
  std::string shown() { return Languages::current().menuMain[0]; }

  test::TempFolder data_;
  test::TestAssets assets_;
  Log log_;
  std::unique_ptr<PreferenceStore> store_ = PreferenceStore::open(data_.path(), log_).store;
  AssetFolder folder_{assets_.root()};
  LanguageLoader loader_{*store_, folder_, log_};
};

TEST_F(LanguageLoaderTest, FirstStartStoresTheDeviceChoiceAndLoadsIt) {
  loader_.chooseOnFirstStart("uk_UA.UTF-8");
  // Ukrainian maps to ru_RU, and it is the mapped code that is stored, not the device's own text.
  EXPECT_EQ(store_->getText("Language"), "ru_RU");
  EXPECT_TRUE(loader_.LangLoad());
  EXPECT_EQ(shown(), "Играть");
  EXPECT_EQ(loader_.json(), R"({"menuMain":["Играть"]})");
  // The file gives one entry, yet the list keeps its full length of 7, so code that indexes a
  // later entry stays in range.
  EXPECT_EQ(Languages::current().menuMain.size(), 7u);
  EXPECT_EQ(log_.errorCount(), 0u) << log_.text();
}

TEST_F(LanguageLoaderTest, StoredChoiceWinsOverTheDevice) {
  store_->setText("Language", "en_US");
  loader_.chooseOnFirstStart("ru_RU");
  EXPECT_EQ(store_->getText("Language"), "en_US");
  // A device language that maps to the stored code must leave it alone just as a differing one
  // does.
  loader_.chooseOnFirstStart("de_DE");
  EXPECT_EQ(store_->getText("Language"), "en_US");
  ASSERT_TRUE(loader_.LangLoad());
  EXPECT_EQ(shown(), "Play");

  // A new table replaces the current one at once.
  store_->setText("Language", "ru_RU");
  ASSERT_TRUE(loader_.LangLoad());
  EXPECT_EQ(shown(), "Играть");
}

TEST_F(LanguageLoaderTest, UnknownStoredCodesLoadEnglish) {
  for (const char* code : {"evil", "../evil", "../Languages/ru_RU", "Languages/../../evil", "de_DE"}) {
    store_->setText("Language", code);
    // Emptying the table first means "Play" can only come from this pass, not from the code tried
    // before it.
    Languages::current() = Lang();
    log_.clear();
    EXPECT_TRUE(loader_.LangLoad()) << code;
    EXPECT_EQ(shown(), "Play") << code;
    EXPECT_EQ(log_.errorCount(), 1u) << code;
    EXPECT_TRUE(log_.contains("has no language file; loading en_US")) << log_.text();
    // The stored choice is left for the flag button to deal with.
    EXPECT_EQ(store_->getText("Language"), code);
  }
}

TEST_F(LanguageLoaderTest, MissingOrBadFileKeepsTheCurrentTable) {
  store_->setText("Language", "en_US");
  ASSERT_TRUE(loader_.LangLoad());
  // A copy, not a reference: the comparison below would otherwise hold the table against itself.
  Lang english = Languages::current();

  store_->setText("Language", "ru_RU");
  // A null text stands for no file at all. The second text breaks off inside a string, and the
  // third is valid JSON with a list where an object is expected.
  const std::pair<const char*, const char*> broken[] = {
      {nullptr, "assets/Languages/ru_RU.json: file not found"},
      {"{\"menuMain\":[\"Игр", "assets/Languages/ru_RU.json: not valid JSON"},
      {"[\"Играть\"]", "assets/Languages/ru_RU.json: expected a JSON object"},
  };
  for (const auto& [text, logged] : broken) {
    // Removing the file first is what makes the null case a missing file; the other cases write it
    // anew.
    std::filesystem::remove(assets_.root() / "Languages/ru_RU.json");
    if (text) assets_.write("Languages/ru_RU.json", text);
    log_.clear();
    EXPECT_FALSE(loader_.LangLoad()) << logged;
    // The whole table is compared, so a load that fails halfway must not leave some lists in the
    // new language.
    EXPECT_TRUE(Languages::current() == english) << logged;
    EXPECT_EQ(log_.errorCount(), 1u);
    EXPECT_TRUE(log_.contains(logged)) << log_.text();
  }

  // Lists of the wrong kind: what can be read is loaded, the rest reported once.
  assets_.write("Languages/ru_RU.json", R"({"menuMain":["Играть", 5],"thanks":{}})");
  log_.clear();
  EXPECT_TRUE(loader_.LangLoad());
  EXPECT_EQ(shown(), "Играть");
  // The number 5 is not a text, so its entry is left empty. The object given for "thanks" is a
  // second fault, but a single error is logged and it names the first one.
  EXPECT_EQ(Languages::current().menuMain[1], "");
  EXPECT_EQ(log_.errorCount(), 1u);
  EXPECT_TRUE(log_.contains("assets/Languages/ru_RU.json: menuMain[1]: expected a text")) << log_.text();
}

// The language files shipped with the game.
TEST(LanguageFiles, BothLoadCompleteWithNoEmptyText) {
  AssetFolder assets(test::repositoryAssets());
  for (const char* code : {"ru_RU", "en_US"}) {
    SCOPED_TRACE(code);
    // The path comes from the loader's own function, so this reads the same place a real load
    // does.
    auto fetched = assets.fetch(LanguageLoader::filePath(code));
    ASSERT_TRUE(fetched.text) << fetched.error;
    auto parsed = LangText::parse(*fetched.text, code);
    ASSERT_TRUE(parsed.usable) << parsed.error;
    // A table can be usable and still carry an error about a bad entry, so both are checked.
    EXPECT_EQ(parsed.error, "");
    auto json = Json::parse(*fetched.text);
    for (const Lang::List& list : Lang::lists()) {
      ASSERT_TRUE(json.contains(list.name)) << list.name;
      EXPECT_EQ(json[list.name].size(), list.length) << list.name;
      // Each list description holds a pointer to a member of the table, which lets one loop visit
      // every list without naming them here.
      const auto& entries = parsed.table.*list.member;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].empty()) << list.name << "[" << i << "]";
        // A text that starts with a blank gives a position above 0 and one made only of blanks
        // gives npos, so both fail.
        EXPECT_EQ(entries[i].find_first_not_of(" \t\n"), 0u) << list.name << "[" << i << "]";
      }
    }
    // An extra key in the file, such as a misspelled list name, would make this count too high.
    EXPECT_EQ(json.size(), Lang::kListCount);
  }
}

TEST_F(LanguageLoaderTest, TheGameTextsOfTheLanguageLoadWithItsTable) {
  store_->setText("Language", "ru_RU");
  ASSERT_TRUE(loader_.LangLoad());
  EXPECT_EQ(GameTexts::current().get("saveFailed"), "Не сохранено");
  store_->setText("Language", "en_US");
  ASSERT_TRUE(loader_.LangLoad());
  EXPECT_EQ(GameTexts::current().get("saveFailed"), "Not saved");
  EXPECT_EQ(GameTexts::current().get("noSuchText"), "[noSuchText]") << "a missing text shows its key";
  EXPECT_EQ(log_.errorCount(), 0u) << log_.text();

  // Without its second file the table still loads; the other texts stay and one error names the file.
  assets_.write("Languages/ru_RU.extra.json", R"(["not", "an object"])");
  // The .extra file now holds a list instead of an object, while the main file of the same
  // language is still good. The outcome is a mix: the menu turns Russian and the other texts stay
  // English.
  store_->setText("Language", "ru_RU");
  ASSERT_TRUE(loader_.LangLoad());
  EXPECT_EQ(shown(), "Играть");
  EXPECT_EQ(GameTexts::current().get("saveFailed"), "Not saved");
  EXPECT_EQ(log_.errorCount(), 1u);
  EXPECT_TRUE(log_.contains("assets/Languages/ru_RU.extra.json")) << log_.text();
}

// A stored code can be any bytes; the line quoting it stays one readable line.
TEST_F(LanguageLoaderTest, TheLineQuotingAStoredCodeIsEscapedAndCutOnACharacter) {
  // Line breaks, tabs, quotes and backslashes get their short escapes, other unprintable bytes a
  // hex one. The pair c2 9b is well-formed UTF-8 for a control character, so being valid UTF-8
  // does not spare a character from escaping.
  const std::pair<std::string, std::string> cases[] = {
      {"ru\nRU\x1b[31m\t\"\\", "\"ru\\nRU\\x1b[31m\\t\\\"\\\\\""},
      {"\xff\xfe\xc2\x9b", "\"\\xff\\xfe\\xc2\\x9b\""},
      // 39 bytes, then a two-byte letter that would end past the 40 shown.
      {std::string(39, 'a') + "Жж", "\"" + std::string(39, 'a') + "...\""},
  };
  for (const auto& [code, quoted] : cases) {
    store_->setText("Language", code);
    log_.clear();
    EXPECT_TRUE(loader_.LangLoad());
    ASSERT_EQ(log_.lines().size(), 1u) << log_.text();
    EXPECT_EQ(log_.lines()[0].text, "language: the stored code " + quoted + " has no language file; loading en_US");
  }
}

TEST(GameTextsFiles, BothLanguagesHaveEveryTextAndNoneIsEmpty) {
  AssetFolder assets(BROADSIDE_SOURCE_ASSETS_FOR_TESTS);
  std::map<std::string, std::map<std::string, std::string, std::less<>>> byLanguage;
  for (const char* code : {"ru_RU", "en_US"}) {
    AssetFolder::Fetch file = assets.fetch(GameTexts::filePath(code));
    ASSERT_TRUE(file.text) << file.error;
    GameTexts::Parsed parsed = GameTexts::parse(*file.text, code);
    // The texts must be usable and free of any reported error; a partly read file would make the
    // key comparison below meaningless.
    ASSERT_TRUE(parsed.usable && parsed.error.empty()) << parsed.error;
    for (const auto& [key, text] : parsed.texts) EXPECT_FALSE(text.empty()) << code << " " << key;
    byLanguage[code] = parsed.texts;
  }
  // Two passes are needed, since one finds only the keys missing on one side. count() is used
  // because operator[] would add the missing key to the map being checked.
  for (const auto& [key, text] : byLanguage["ru_RU"]) EXPECT_TRUE(byLanguage["en_US"].count(key)) << "en_US lacks " << key;
  for (const auto& [key, text] : byLanguage["en_US"]) EXPECT_TRUE(byLanguage["ru_RU"].count(key)) << "ru_RU lacks " << key;
}

}  // namespace
}  // namespace bs
