/*
 * Checks the language files against what the menus and the credits need. One test walks the scenes
 * and looks up each key their labels and controls help use; the other searches the credits and the
 * licence file for a list of names. Both read the parsed files directly, so the language the game
 * itself is showing plays no part.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/ControlsHelp.h"
#include "frontend/FrontendFixture.h"
#include "localization/GameTextLabel.h"
#include "localization/GameTexts.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace bs::test {
namespace {

class MenuTextsTest : public FrontendFixture {};

// A key the texts lack would show as "[key]" on screen in that language.
TEST_F(MenuTextsTest, EveryTextTheMenusNameIsInBothLanguages) {
  for (const char* language : {"en_US", "ru_RU"}) {
    AssetFolder::Fetch file = folder.fetch(GameTexts::filePath(language));
    ASSERT_TRUE(file.text) << file.error;
    GameTexts::Parsed texts = GameTexts::parse(*file.text, language);
    ASSERT_TRUE(texts.usable) << texts.error;
    auto has = [&](const std::string& key) { return texts.texts.count(key) > 0; };
    for (const char* sceneName : {"0", "1"}) {
      enter(sceneName);
      int keys = 0;
      scene().forEachObject([&](SceneObject& object) {
        for (GameTextLabel* label : object.getComponents<GameTextLabel>()) {
          ++keys;
          // EXPECT lets one run report every missing key; ASSERT's bare return would not compile
          // in a lambda that returns bool.
          EXPECT_TRUE(has(label->key)) << language << ": " << object.path() << " names " << label->key;
        }
        for (ControlsHelp* help : object.getComponents<ControlsHelp>()) {
          // Actions are stored without their prefix: one called "fire" would need the key
          // "action.fire".
          for (const std::string& action : help->actions) EXPECT_TRUE(has("action." + action)) << language << ": " << action;
        }
        return true;
      });
      // Guards against a pass with nothing checked: a scene needs at least 11 labels, and help
      // actions do not count.
      EXPECT_GT(keys, 10) << sceneName;
    }
  }
}

// The credits name every library and font the game is built on with its licence, in both
// languages, and the full texts ship with the assets.
TEST_F(MenuTextsTest, TheCreditsNameEveryLibraryAndFontWithItsLicence) {
  const char* shipped[] = {"SDL2", "SDL_mixer",           "Bullet",          "Recast", "Detour", "Dear ImGui",
                           "GLM",  "JSON for Modern C++", "stb_image_write", "SQLite", "DejaVu"};
  AssetFolder::Fetch licences = folder.fetch("licences.txt");
  ASSERT_TRUE(licences.text) << licences.error;
  for (const char* language : {"en_US", "ru_RU"}) {
    AssetFolder::Fetch file = folder.fetch(GameTexts::filePath(language));
    ASSERT_TRUE(file.text) << file.error;
    GameTexts::Parsed texts = GameTexts::parse(*file.text, language);
    // A missing key yields an empty string here, so it shows up below as names not found. The line
    // break keeps a name from matching across the two halves.
    std::string credits = texts.texts["credits.licencesLeft"] + "\n" + texts.texts["credits.licencesRight"];
    for (const char* name : shipped) {
      EXPECT_NE(credits.find(name), std::string::npos) << language << ": " << name;
      EXPECT_NE(licences.text->find(name), std::string::npos) << "licences.txt: " << name;
    }
    EXPECT_NE(credits.find("licences.txt"), std::string::npos) << language;
  }
}

}  // namespace
}  // namespace bs::test
