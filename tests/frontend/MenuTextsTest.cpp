/*
 * Walks through the two menu scenes and checks that each text key their components name exists in
 * the English and the Russian text file. The files are read and parsed directly, so the check does
 * not depend on the language the menu is showing.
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
    // Fatal, because the next line reads the text, which is missing when the fetch fails.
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
          EXPECT_TRUE(has(label->key)) << language << ": " << object.path() << " names " << label->key;
        }
        for (ControlsHelp* help : object.getComponents<ControlsHelp>()) {
          // The help component holds bare action names; their keys are formed by putting "action."
          // in front.
          for (const std::string& action : help->actions) EXPECT_TRUE(has("action." + action)) << language << ": " << action;
        }
        return true;
      });
      // Guards against an empty pass: a walk that found no labels would have nothing to fail on.
      EXPECT_GT(keys, 10) << sceneName;
    }
  }
}

}  // namespace
}  // namespace bs::test
