#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "enemy/StateNPCAtackPlayer.h"
#include "level/GameManager.h"
#include "platform/core/MathConstants.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "player/Boundary.h"
#include "player/MovePlayerController.h"
#include "shared/Scenes.h"
#include "window-pixels/DrawnWindow.h"

namespace bs::test {
namespace {

void moveShip(SceneObject& ship, Vector3 at, float yaw) {
  ship.transform().setPosition(at);
  ship.transform().setEulerAngles({0, yaw, 0});
  if (auto* agent = ship.getComponent<NavigationAgent>()) agent->warp(at);
}

// Writes the pictures of a fight in level 1, by day and by night, in docs/screenshots (or
// BROADSIDE_SCREENSHOT_DIR):
//   build/<yours>/tests/broadside_window_tests --gtest_also_run_disabled_tests
//       --gtest_filter='LevelScreenshots.*'
TEST(LevelScreenshots, DISABLED_WritesAFightByDayAndByNight) {
  std::filesystem::path folder = screenshotFolder();
  struct Picture {
    const char* file;
    float timeOfDay;
    const char* language;
  };
  for (Picture picture : {Picture{"level1.png", 0.22f, "en_US"}, Picture{"level1-night.png", 0.8f, "en_US"},
                          Picture{"level1-ru.png", 0.3f, "ru_RU"}}) {
    DrawnWindow window("2", 1280, 720, picture.language);
    ASSERT_EQ(window.error(), "");
    window.run(10);
    Scene& scene = window.scene();
    scene.findComponent<MovePlayerController>()->healthcheckCurrent = 1000.0f;
    // South of the island in open water, heading for it (through the helm, which owns the
    // heading).
    Vector3 at{-20, 0, -170};
    moveShip(*window.object("/Player"), at, 0);
    scene.findComponent<MovePlayerController>()->xRotation = 0.0f;
    // An enemy ship closing on the right, soon burning; another goes down on the left first.
    // Level 1 begins with one: the other is a wreck's ambusher, called up early.
    SceneObject& second = *window.object("/Wreck1Ambush1");
    second.setActive(true);
    moveShip(*window.object("/Enemy1"), at + Vector3{20, 0, 16}, 200);
    moveShip(second, at + Vector3{-24, 0, 26}, 150);
    window.object("/Screen/Controls/Guns/Elevation3")->getComponent<Button>()->press();
    window.object("/Screen/Controls/Guns/FireRight")->getComponent<Button>()->press();
    scene.findComponent<GameManager>()->TimeOfDay = picture.timeOfDay;
    // Long-range hits of 30 each: four sink the one, three set the other burning.
    for (int hit = 0; hit < 4; ++hit) {
      second.getComponent<StateNPCAtackPlayer>()->TakeDamage(30.0f);
      window.run(15);
    }
    for (int hit = 0; hit < 3; ++hit) {
      window.object("/Enemy1")->getComponent<StateNPCAtackPlayer>()->TakeDamage(30.0f);
      window.run(hit < 2 ? 25 : 12);
    }
    EXPECT_EQ(Screenshot::writePng(window.still(), (folder / picture.file).string()), "");
  }
}

// The whole sea from straight above, north up: the camera stops following and hangs over
// the ring's centre, its view wide enough to take in the ring with a margin. The fog
// thickens with distance, so a wide angle from low down shows more than a narrow one from
// high up.
void lookDownOnTheSea(DrawnWindow& window) {
  Camera& camera = *window.scene().findComponent<Camera>();
  const Boundary& boundary = *window.scene().findComponent<Boundary>();
  camera.target.reset();
  camera.fieldOfView = 120.0f;
  float halfView = boundary.warningRadius * 1.05f;
  float height = halfView / std::tan(camera.fieldOfView * 0.5f * kRadiansPerDegree);
  Vector3 centre = boundary.transform().position();
  camera.transform().setPosition({centre.x, height, centre.z});
  camera.transform().setEulerAngles({90, 0, 0});
  window.object("/Screen")->setActive(false);
}

// Writes each level as a player first sees it (level-N-start.png) and its whole sea from
// above by day (level-N-map.png) in docs/screenshots (or BROADSIDE_SCREENSHOT_DIR):
//   build/<yours>/tests/broadside_window_tests --gtest_also_run_disabled_tests
//       --gtest_filter='LevelScreenshots.*'
TEST(LevelScreenshots, DISABLED_WritesEachLevelFromAboveAndAtItsStart) {
  std::filesystem::path folder = screenshotFolder();
  for (int level = 1; level <= Scenes::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    DrawnWindow window(std::to_string(Scenes::ofLevel(level)), 1280, 720, "en_US");
    ASSERT_EQ(window.error(), "");
    window.run(60);
    std::string name = "level-" + std::to_string(level);
    EXPECT_EQ(Screenshot::writePng(window.still(), (folder / (name + "-start.png")).string()), "");

    window.scene().findComponent<GameManager>()->TimeOfDay = 0.3f;
    lookDownOnTheSea(window);
    window.run(2);
    EXPECT_EQ(Screenshot::writePng(window.still(), (folder / (name + "-map.png")).string()), "");
  }
}

}  // namespace
}  // namespace bs::test
