#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ViewProjection.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shared/Scenes.h"
#include "window-pixels/DrawnWindow.h"
#include "window-pixels/PixelChecks.h"

namespace bs::test {
namespace {

// The error lines of the engine's log, one a line.
std::string errorLines(const Log& log) {
  std::string lines;
  for (const Log::Line& line : log.lines()) {
    if (line.level == Log::Level::Error) lines += line.text + "\n";
  }
  return lines;
}

// What drawing the object adds to the frame: the pixels that change when it is hidden.
PixelBox drawnPixels(DrawnWindow& window, const std::string& path, const Image& shown) {
  SceneObject* object = window.object(path);
  if (!object) return {};
  object->setActive(false);
  Image hidden = window.still();
  object->setActive(true);
  return changedPixels(shown, hidden);
}

// Each level in a 1280x720 window, a second after it loads as a first start opens it.
class LevelLoadWindow : public ::testing::TestWithParam<int> {};

TEST_P(LevelLoadWindow, LoadsWithoutErrorsAndDrawsTheShipAndTheIsland) {
  int level = GetParam();
  DrawnWindow window(std::to_string(Scenes::ofLevel(level)), 1280, 720, "en_US");
  ASSERT_EQ(window.error(), "");
  ASSERT_EQ(window.scene().number(), Scenes::ofLevel(level));
  window.run(60);
  const Log& log = window.application().engine().log();
  EXPECT_EQ(log.errorCount(), 0u) << errorLines(log);

  Image shown = window.still();
  // What hiding the ship takes away lies round the point where it floats, not elsewhere.
  PixelBox ship = drawnPixels(window, "/Player", shown);
  EXPECT_GT(ship.count, 1500) << ship.text();
  auto seen = SceneRenderer::viewOf(window.scene(), {1280, 720})
                  .toWindow(window.object("/Player")->transform().position(), {1280, 720});
  ASSERT_TRUE(seen) << "the ship is in front of the camera";
  EXPECT_LE(ship.left, seen->pixel.x) << ship.text();
  EXPECT_GE(ship.right, seen->pixel.x) << ship.text();
  EXPECT_LE(ship.top, seen->pixel.y) << ship.text();
  // Every level begins within sight of its island.
  PixelBox island = drawnPixels(window, "/Island", shown);
  EXPECT_GT(island.count, 30000) << island.text();
}

INSTANTIATE_TEST_SUITE_P(EachLevel, LevelLoadWindow, ::testing::Range(1, Scenes::kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace bs::test
