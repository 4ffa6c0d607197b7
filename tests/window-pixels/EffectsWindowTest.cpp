#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "effects/SalutFire.h"
#include "level/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ViewProjection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/MovePlayerController.h"
#include "window-pixels/DrawnWindow.h"
#include "window-pixels/PixelChecks.h"

namespace bs::test {
namespace {

// With BROADSIDE_SHOTS naming a folder, the frames these tests look at are kept there as PNG
// files (how docs/screenshots are made).
void keep(const Image& frame, const std::string& name) {
  const char* folder = std::getenv("BROADSIDE_SHOTS");
  if (!folder || !*folder) return;
  std::string error = Screenshot::writePng(frame, std::filesystem::path(folder) / name);
  EXPECT_EQ(error, "");
}

// Level 1 at the end of a night with the lighthouse standing, seen from the sea south of the
// island; a day is about to complete.
class NightSalute : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<DrawnWindow>("2", 1280, 720);
    ASSERT_EQ(window_->error(), "");
    DrawnWindow& w = *window_;
    // The level's start shows the island as the profile has it (bare on a fresh one): set
    // the scene up after it.
    w.run(1);
    SceneObject* ship = w.object("/Player");
    ASSERT_NE(ship, nullptr);
    ship->transform().setPosition({-30, 0, -80});
    // The helm owns the heading: the ship's own rotation is set from it every step.
    w.scene().findComponent<MovePlayerController>()->xRotation = 18.0f;
    auto* camera = w.scene().findComponent<Camera>();
    camera->smoothing = 0.0f;
    camera->zoom = 1.5f;
    w.object("/Island/Mayak")->setActive(true);
    // As if the beam had turned through the night so far: it points west, across the view.
    w.object("/Island/Mayak/Lamp")->transform().setLocalEulerAngles({0, 280, 0});
    level()._jobLightMayak = true;
    level().TimeOfDay = 0.998f;  // about a second and a quarter of the night left
  }
  GameManager& level() { return *window_->scene().findComponent<GameManager>(); }
  DrawnWindow& window() { return *window_; }

  std::unique_ptr<DrawnWindow> window_;
};

// Firework sparks: bright and strongly coloured, unlike the dusky sky, the sea and the land.
bool looksLikeSpark(Rgb c) {
  int high = std::max({c.r, c.g, c.b});
  int low = std::min({c.r, c.g, c.b});
  return high > 170 && high - low > 70;
}

TEST_F(NightSalute, TheSaluteBurstsOverTheIslandAndTheBeamSweepsTheSea) {
  DrawnWindow& w = window();
  w.run(2);
  const Vector2 size{1280, 720};
  ViewProjection view = SceneRenderer::viewOf(w.scene(), size);
  Vector3 salutePoint = w.object("/Island/SalutePoint")->transform().position();
  auto burstArea = view.toWindow({salutePoint.x, SalutFire::kTopHeight, salutePoint.z}, size);
  ASSERT_TRUE(burstArea);
  const PixelRect around{burstArea->pixel.x - 90, burstArea->pixel.y - 90, 180, 180};
  // The dawn sky behind the burst is bright and orange too: count only what the salute adds.
  Image before = w.still();

  SalutFire* salute = nullptr;
  for (int frame = 0; frame < 5 * 60 && !salute; ++frame) {
    w.run(1);
    salute = w.scene().findComponent<SalutFire>();
  }
  ASSERT_NE(salute, nullptr) << "the completed day launches a salute";
  EXPECT_EQ(level().sumDay, 1);
  w.run(3 * 60);  // past the burst height, while the bursts are in the air
  ASSERT_GE(salute->transform().position().y, SalutFire::kTopHeight);
  Image frame = w.still();
  keep(frame, "salute-night.png");

  EXPECT_GT(countChanged(before, frame, around, 60, looksLikeSpark), 300) << "bursts over the salute point";

  // The beam lights a long cone from the lamp out over the water.
  SceneObject* beam = w.object("/Island/Mayak/Lamp/Beam");
  ASSERT_NE(beam, nullptr);
  ASSERT_TRUE(beam->activeInHierarchy()) << "the lamp is lit at the turn of the night";
  auto lamp = view.toWindow(beam->transform().position(), size);
  ASSERT_TRUE(lamp);
  beam->setActive(false);
  PixelBox cone = changedPixels(frame, w.still());
  beam->setActive(true);
  EXPECT_GT(cone.count, 20000) << cone.text();
  EXPECT_GT(cone.width(), 640) << "it reaches far across the view: " << cone.text();
  EXPECT_GT(static_cast<float>(cone.bottom), lamp->pixel.y + 150) << "down to the sea: " << cone.text();
}

}  // namespace
}  // namespace bs::test
