#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "window-pixels/DrawnWindow.h"
#include "window-pixels/PixelChecks.h"

namespace bs::test {
namespace {

// Level 1 in a 1280x720 window, as a player starts it.
class LevelWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<DrawnWindow>("2", 1280, 720, "en_US");
    ASSERT_EQ(window_->error(), "");
    window_->run(30);
  }
  DrawnWindow& window() { return *window_; }
  // Where a widget is laid out, in window pixels, grown by a margin on every side.
  PixelRect laidOut(const std::string& path, float margin = 0.0f) {
    WidgetSystem& widgets = window().widgets();
    PixelRect r = widgets.rectOf(*window().object(path)->getComponent<WidgetRect>());
    float s = widgets.scale();
    return {r.x * s - margin, r.y * s - margin, r.width * s + 2 * margin, r.height * s + 2 * margin};
  }
  void press(const std::string& path) {
    ASSERT_TRUE(window().object(path)->getComponent<Button>()->press()) << path;
    window().run(2);
  }

 private:
  std::unique_ptr<DrawnWindow> window_;
};

// The gold of a selection ring, which nothing else on the gun panel is drawn in.
bool ringGold(Rgb c) { return c.r > 200 && c.g > 150 && c.g < 235 && c.b < 120; }

TEST_F(LevelWindow, TheChosenElevationAndTheMannedBroadsideStandOut) {
  const char* elevations[] = {"/Screen/Controls/Guns/Elevation1", "/Screen/Controls/Guns/Elevation2",
                              "/Screen/Controls/Guns/Elevation3"};
  const char* damages[] = {"20 dmg", "10 dmg", "30 dmg"};
  for (int chosen = 0; chosen < 3; ++chosen) {
    SCOPED_TRACE(elevations[chosen]);
    press(elevations[chosen]);
    Image frame = window().still();
    for (int i = 0; i < 3; ++i) {
      int gold = countPixels(frame, laidOut(elevations[i], 8), ringGold);
      if (i == chosen)
        EXPECT_GT(gold, 600) << "the chosen button wears its ring";
      else
        EXPECT_LT(gold, 60) << elevations[i] << " is not chosen";
      EXPECT_EQ(window().object(std::string(elevations[i]) + "/Damage/Text")->getComponent<Label>()->text, damages[i]);
    }
  }
  // The fire buttons have gold of their own (the flash): a ring is what the manned one adds.
  const char* sides[] = {"/Screen/Controls/Guns/FireLeft", "/Screen/Controls/Guns/CeaseFire",
                         "/Screen/Controls/Guns/FireRight"};
  int gold[3][3] = {};  // [manned][button]
  for (int manned = 0; manned < 3; ++manned) {
    press(sides[manned]);
    Image frame = window().still();
    for (int i = 0; i < 3; ++i) gold[manned][i] = countPixels(frame, laidOut(sides[i], 10), ringGold);
  }
  for (int manned = 0; manned < 3; ++manned) {
    for (int other = 0; other < 3; ++other) {
      if (other == manned) continue;
      EXPECT_GT(gold[manned][manned], gold[other][manned] + 600) << sides[manned] << " manned or not";
    }
  }
}

}  // namespace
}  // namespace bs::test
