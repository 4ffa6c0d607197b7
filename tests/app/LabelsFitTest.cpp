#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <imgui.h>

#include "island/BuildingList.h"
#include "island/ObjectiveLine.h"
#include "level/FirstPlayHints.h"
#include "level/LevelFixture.h"
#include "level/NoticeFeed.h"
#include "localization/GameTexts.h"
#include "localization/LanguageLoader.h"
#include "platform/render/FontSet.h"
#include "platform/render/WidgetPainter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "profile/Profile.h"
#include "profile/ProfileComponents.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

// The fonts the window draws labels with, rasterised for a 1280x720 window, without GL.
class LabelsFit : public LevelFixture {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  void SetUp() override {
    context_ = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    widgets_.setWindowSize(kWidth, kHeight);
    ASSERT_EQ(fonts_.build(*ImGui::GetIO().Fonts, widgets_.scale()), "");
    useRepositoryAssets();  // every scene the game ships, as a player sees its labels
    addSaveNoticeToScenes(engine);
  }
  void TearDown() override { ImGui::DestroyContext(context_); }

  // Why a label's text does not fit its rectangle as the window lays it out, or "".
  std::string misfit(const Label& label) {
    const auto* rect = label.object().getComponent<WidgetRect>();
    if (!rect || label.text.empty()) return "";
    for (const SceneObject* up = &label.object(); up; up = up->parent()) {
      if (const Canvas* canvas = up->getComponent<Canvas>(); canvas && canvas->worldSpace) return "";
    }
    float scale = widgets_.scale();
    PixelRect r = widgets_.rectOf(*rect);
    float width = r.width * scale, height = r.height * scale;
    float pixels = label.fontSize * scale;
    ImFont* font = fonts_.pick(pixels);
    auto lines = WidgetPainter::breakLines(*font, pixels, label.text, label.wrap ? width : 0.0f);
    std::ostringstream why;
    for (std::size_t at = 0; at < lines.size(); ++at) {
      const auto& line = lines[at];
      // A word longer than the box is the one way a wrapped line can be wider.
      if (line.width > width + 1.0f) why << "a line " << line.width << " px wide in " << width << " px; ";
      // A wrapped line that ends inside a word: the next begins where it stopped.
      if (at + 1 < lines.size() && !line.text.empty() &&
          lines[at + 1].text.data() == line.text.data() + line.text.size() && line.text.back() != '-') {
        why << "a word broken after \"" << line.text << "\"; ";
      }
    }
    // Letters of a line reach a little below and above its height: a sixth of it to spare.
    float needed = pixels * static_cast<float>(lines.size());
    if (needed > height + pixels / 6.0f) why << lines.size() << " lines need " << needed << " px of " << height << "; ";
    if (why.str().empty()) return "";
    return label.object().path() + " \"" + label.text + "\": " + why.str();
  }

  // Every label of the scene, shown or not.
  std::vector<std::string> misfits() {
    std::vector<std::string> found;
    for (Label* label : scene().findComponents<Label>(true)) {
      if (std::string why = misfit(*label); !why.empty()) found.push_back(why);
    }
    return found;
  }

  void startIn(const std::string& scene, const std::string& language) {
    preferences->setText(std::string(LanguageLoader::kKey), language);
    load(scene);
    frames(3);
  }

  WidgetSystem widgets_;
  FontSet fonts_;

 private:
  ImGuiContext* context_ = nullptr;
};

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(repositoryAssets() / "scenes")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  return names;
}

// Each scene as it begins, then each of its hidden panels shown on its own (a panel fills
// its labels when it shows: the help pages, the market), in both languages. On a level,
// every notice of the feed too.
TEST_F(LabelsFit, EveryLabelOfEverySceneFitsItsRectangleInBothLanguages) {
  std::set<std::string> reported;
  auto report = [&](const std::string& where) {
    for (const std::string& why : misfits()) {
      if (reported.insert(why).second) ADD_FAILURE() << where << ": " << why;
    }
  };
  for (const std::string& name : sceneNames()) {
    for (const char* language : {"en_US", "ru_RU"}) {
      SCOPED_TRACE(name + " " + language);
      startIn(name, language);
      report("as it begins");
      std::vector<bool> hidden;
      for (WidgetRect* widget : scene().findComponents<WidgetRect>(true))
        hidden.push_back(!widget->object().activeSelf());
      for (std::size_t index = 0; index < hidden.size(); ++index) {
        if (!hidden[index]) continue;
        startIn(name, language);
        SceneObject& panel = scene().findComponents<WidgetRect>(true)[index]->object();
        for (SceneObject* at = &panel; at; at = at->parent()) at->setActive(true);
        frames(2);
        report(panel.path() + " shown");
      }
      startIn(name, language);
      if (FirstPlayHints* hints = scene().findComponent<FirstPlayHints>()) {
        for (auto hint : {FirstPlayHints::Hint::Helm, FirstPlayHints::Hint::Island, FirstPlayHints::Hint::Guns}) {
          hints->label->text = hints->textOf(hint);
          report(std::string("the hint ") + FirstPlayHints::preferenceKey(hint));
        }
      }
      // Labels a component writes one of a family of texts into, each of them.
      struct Family {
        const char* label;
        std::vector<std::string> keys;
      };
      for (const Family& family :
           {Family{"/Screen/CollisionDetect/Hazard", {"hazard.shoal", "hazard.reef", "hazard.rock", "hazard.shore"}},
            Family{"/Screen/GameOverPanel/Cause",
                   {"gameOver.sunk", "gameOver.gunfire", "gameOver.aground", "gameOver.outOfSea"}},
            Family{"/SaveNotice/Panel/Text",
                   {"saveRetrying", "storeRecovered.lastSave", "storeRecovered.earlierSave",
                    "storeRecovered.noProfile"}}}) {
        SceneObject* object = scene().findPath(family.label);
        Label* label = object ? object->getComponent<Label>() : nullptr;
        // A scene without a language (the art kit's gallery) shows keys, not texts.
        if (!label || GameTexts::current().all().empty()) continue;
        for (const std::string& key : family.keys) {
          ASSERT_TRUE(GameTexts::current().has(key)) << key;
          label->text = GameTexts::current().get(key);
          report(key);
        }
      }
      // The objective at each building, all stocks short: its longest lines.
      if (scene().findComponent<ObjectiveLine>()) {
        for (int standing = 0; standing <= BuildingList::kCount; ++standing) {
          Profile::record() = PlResObj();
          for (int index = 0; index < standing; ++index) Profile::record().*BuildingList::at(index).flag = 1;
          frames(1);
          report("the objective with " + std::to_string(standing) + " buildings");
        }
      }
      if (NoticeFeed* feed = scene().findComponent<NoticeFeed>()) {
        for (const auto& [key, text] : GameTexts::current().all()) {
          if (key.rfind("notice.", 0) != 0) continue;
          feed->post(text);
          frames(1);
          report("the notice " + key);
        }
      }
    }
  }
}

}  // namespace
}  // namespace bs::test
