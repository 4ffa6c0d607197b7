#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "window-pixels/DrawnWindow.h"

namespace bs::test {
namespace {

// Every button of a scene, found by walking it: each is shown on its own panel (the other
// panels put away, as the game shows one at a time), pressed at its centre through the
// window's pointer path, and its operation must be reached.
class EveryButton : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<DrawnWindow>(GetParam(), 1280, 720, "en_US");
    ASSERT_EQ(window_->error(), "");
  }
  // The scene as it begins, a few frames in.
  void begin() {
    ASSERT_EQ(window_->application().engine().loadSceneNow(GetParam()), std::nullopt);
    window_->run(3);
  }
  std::vector<Button*> buttons() { return window_->scene().findComponents<Button>(true); }

  // Shows the button's panel and nothing that would stand over it: other modal panels, and
  // other panels of the screen (a canvas's own children) drawn over its centre.
  void showAlone(Button& button) {
    std::vector<SceneObject*> chain;
    for (SceneObject* at = &button.object(); at; at = at->parent()) chain.push_back(at);
    auto inChain = [&](const SceneObject* object) {
      for (SceneObject* at : chain)
        if (at == object) return true;
      return false;
    };
    for (ModalPanel* panel : window_->scene().findComponents<ModalPanel>()) {
      if (!inChain(&panel->object())) panel->object().setActive(false);
    }
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) (*at)->setActive(true);
    button.clickable = true;
    WidgetSystem& widgets = window_->widgets();
    Vector2 centre = widgets.rectOf(*button.object().getComponent<WidgetRect>()).center();
    for (int tries = 0; tries < 16; ++tries) {
      SceneObject* over = widgets.hitTest(window_->scene(), centre).object;
      if (!over || inChain(over)) return;
      SceneObject* panel = over;
      while (panel->parent() && panel->parent()->parent() && !panel->parent()->getComponent<Canvas>())
        panel = panel->parent();
      if (inChain(panel)) return;  // something of its own panel covers it: a fault to show
      panel->setActive(false);
    }
  }

  std::unique_ptr<DrawnWindow> window_;
};

TEST_P(EveryButton, APressAtItsCentreReachesItsOperation) {
  begin();
  std::size_t count = buttons().size();
  ASSERT_GT(count, 0u);
  for (std::size_t index = 0; index < count; ++index) {
    begin();
    std::vector<Button*> all = buttons();
    ASSERT_EQ(all.size(), count) << "the scene begins the same way every time";
    Button& button = *all[index];
    std::string name = button.object().path();
    SCOPED_TRACE(name);
    showAlone(button);
    WidgetSystem& widgets = window_->widgets();
    PixelRect rect = widgets.rectOf(*button.object().getComponent<WidgetRect>());
    Vector2 centre = widgets.toWindow(rect.center());
    ASSERT_TRUE(rect.width > 0 && rect.height > 0) << "laid out";
    WidgetSystem::Hit hit = widgets.hitTest(window_->scene(), rect.center());
    EXPECT_EQ(hit.button, &button) << "top-most at its centre: "
                                   << (hit.object ? hit.object->path() : std::string("nothing"));
    int before = button.presses;
    const Log& log = window_->application().engine().log();
    std::size_t lines = log.lines().size();
    widgets.pointerMove(window_->scene(), centre);
    widgets.pointerDown(window_->scene(), centre);
    widgets.pointerUp(window_->scene(), centre);
    EXPECT_EQ(button.presses, before + 1) << "its operation was reached";
    window_->run(1);
    // A level button starts its level's load behind the progress bar: let it end, so the
    // next press begins from a fresh menu and not from the level arriving under it.
    for (int frame = 0; frame < 600 && window_->application().engine().sceneChangePending(); ++frame) window_->run(1);
    // A level whose scene is missing is refused on screen; nothing else may go wrong.
    for (std::size_t line = lines; line < log.lines().size(); ++line) {
      const Log::Line& said = log.lines()[line];
      if (said.level == Log::Level::Error && said.text.find("loading scene") == std::string::npos)
        ADD_FAILURE() << said.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryButton, ::testing::Values("0", "1", "2"),
                         [](const auto& info) { return std::string("scene") + info.param; });

}  // namespace
}  // namespace bs::test
