/*
 * Runs the language component in a two-object scene and checks that the stored code, the loaded
 * table, the list index and the flag picture stay in step. start() sets the device language and
 * loads the scene, and press() then switches as the flag button would. A test that needs a stored
 * code writes it before start(), because the choice is made while the scene starts. The index
 * counts from 1: 1 is Russian and 2 is English.
 */
#include "localization/LangSystem.h"

#include <gtest/gtest.h>

#include "localization/LocalizationComponents.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UiComponents.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

// The picture starts as scene_flag, which is neither language's flag, so a flag check passes only
// if the component has replaced it.
const char* kScene = R"({
  "name": "Language test",
  "objects": [
    {"name": "FlagButton", "components": [{"type": "Picture", "image": "scene_flag"}]},
    {"name": "Languages", "components": [{"type": "LangSystem", "langButImg": "/FlagButton",
                                           "flags": ["flag_ru", "flag_en"]}]}
  ]
})";

// A scene with the language component, stepped headless.
class LangSystemTest : public ::testing::Test {
 protected:
  LangSystemTest() {
    engine_.log().setEcho(false);
    registerUiComponents(engine_.types());
    registerLocalizationComponents(engine_.types());
    assets_.write("scenes/lang.json", kScene);
    assets_.write("Languages/ru_RU.json", R"({"menuMain":["Играть"]})");
    assets_.write("Languages/en_US.json", R"({"menuMain":["Play"]})");
    assets_.write("Languages/ru_RU.extra.json", R"({"saveFailed":"Не сохранено"})");
    assets_.write("Languages/en_US.extra.json", R"({"saveFailed":"Not saved"})");
    folder_ = AssetFolder(assets_.root());
    engine_.setAssets(&folder_);
    store_ = PreferenceStore::open(data_.path(), engine_.log()).store;
    engine_.services().preferences = store_.get();
    // The language table is static and outlives a test, so it is emptied here and again in the
    // destructor.
    Languages::current() = Lang();
  }
  ~LangSystemTest() override { Languages::current() = Lang(); }

  void start(const std::string& systemLanguage) {
    engine_.services().systemLanguage = systemLanguage;
    auto failure = engine_.loadSceneNow("lang");
    ASSERT_FALSE(failure) << *failure;
    engine_.frame(1.0f / 60.0f);
  }
  LangSystem& system() { return *engine_.scene().findPath("/Languages")->getComponent<LangSystem>(); }
  const std::string& flag() { return engine_.scene().findPath("/FlagButton")->getComponent<Picture>()->image; }
  std::string stored() { return store_->getText("Language").value_or("<none>"); }
  void press() {
    // Looks the operation up by name in the type registry, so the test also fails when that name
    // is no longer registered.
    const OperationInfo* operation = engine_.types().find("LangSystem")->operation("switchLangBut");
    ASSERT_NE(operation, nullptr);
    operation->call(system(), 0);
  }

  Engine engine_;
  test::TestAssets assets_;
  test::TempFolder data_;
  AssetFolder folder_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_F(LangSystemTest, FirstStartOnAUkrainianDeviceLoadsRussian) {
  start("uk_UA.UTF-8");
  EXPECT_EQ(stored(), "ru_RU");
  EXPECT_EQ(LangSystem::lng.menuMain[0], "Играть");
  // json holds the text of the main file, without the extra one.
  EXPECT_EQ(system().json, R"({"menuMain":["Играть"]})");
  EXPECT_EQ(system().langIndex, 1);
  EXPECT_EQ(flag(), "flag_ru");
  EXPECT_EQ(engine_.log().errorCount(), 0u) << engine_.log().text();
}

TEST_F(LangSystemTest, FlagButtonAlternatesTheLanguages) {
  store_->setText("Language", "ru_RU");
  // A stored code wins over the device language, so German has no say here.
  start("de_DE");
  EXPECT_EQ(system().langIndex, 1);
  press();
  EXPECT_EQ(stored(), "en_US");
  EXPECT_EQ(system().langIndex, 2);
  EXPECT_EQ(flag(), "flag_en");
  EXPECT_EQ(LangSystem::lng.menuMain[0], "Play");
  // From the last entry the switch wraps around, from 2 back to 1.
  press();
  EXPECT_EQ(stored(), "ru_RU");
  EXPECT_EQ(flag(), "flag_ru");
  EXPECT_EQ(LangSystem::lng.menuMain[0], "Играть");
}

TEST_F(LangSystemTest, StoredEnglishOnARussianDeviceStaysEnglish) {
  store_->setText("Language", "en_US");
  start("ru_RU");
  EXPECT_EQ(stored(), "en_US");
  EXPECT_EQ(system().langIndex, 2);
  EXPECT_EQ(flag(), "flag_en");
  EXPECT_EQ(LangSystem::lng.menuMain[0], "Play");
  press();
  EXPECT_EQ(stored(), "ru_RU");
}

// English is loaded for a code not in the list, so the flag shows English and the first
// press visibly switches to Russian (not to the English already shown).
TEST_F(LangSystemTest, UnknownStoredCodeShowsTheFlagOfTheLanguageLoaded) {
  store_->setText("Language", "../../secret");
  // A Russian device makes the fallback visible: English must come from the unknown code, not from
  // the device.
  start("ru_RU");
  EXPECT_EQ(LangSystem::lng.menuMain[0], "Play");
  EXPECT_EQ(system().langIndex, 2);
  EXPECT_EQ(flag(), "flag_en");
  EXPECT_TRUE(engine_.log().contains("has no language file; loading en_US")) << engine_.log().text();
  press();
  EXPECT_EQ(stored(), "ru_RU");
  EXPECT_EQ(flag(), "flag_ru");
  EXPECT_EQ(LangSystem::lng.menuMain[0], "Играть");
}

TEST_F(LangSystemTest, IndexOutsideTheListStartsOver) {
  store_->setText("Language", "en_US");
  start("en_US");
  // 7 lies past the two entries, so the press goes to 1, Russian. With the list emptied, a further
  // press is logged and leaves the stored code as it was.
  system().langIndex = 7;
  press();
  EXPECT_EQ(system().langIndex, 1);
  EXPECT_EQ(stored(), "ru_RU");
  system().langArray.clear();
  press();
  EXPECT_EQ(stored(), "ru_RU");
  EXPECT_TRUE(engine_.log().contains("no languages"));
}

}  // namespace
}  // namespace bs
