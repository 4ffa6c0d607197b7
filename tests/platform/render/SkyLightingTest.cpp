#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/render/SkyLighting.h"

namespace bs {
namespace {

float brightness(Color c) { return c.r + c.g + c.b; }

// The level turns its sun by Euler angles (time of day x 360, 180, 0).
SkyLighting atTimeOfDay(float fraction) {
  Vector3 forward = Quaternion::euler(fraction * 360.0f, 180.0f, 0.0f) * Vector3::forward();
  return SkyLighting::fromSun(forward, Color::white(), 1.0f);
}

TEST(SkyLighting, TheDayRunsFromDawnThroughNoonAndDuskIntoNight) {
  SkyLighting dawn = atTimeOfDay(0.0f), noon = atTimeOfDay(0.25f), dusk = atTimeOfDay(0.5f), night = atTimeOfDay(0.75f);
  EXPECT_NEAR(noon.towardSun.y, 1.0f, 1e-4);  // straight overhead at a quarter day
  EXPECT_NEAR(night.towardSun.y, -1.0f, 1e-4);
  EXPECT_GT(brightness(noon.sun), brightness(dawn.sun));
  EXPECT_EQ(brightness(night.sun), 0.0f);  // no direct light from below the horizon
  EXPECT_GT(brightness(noon.skyAmbient), brightness(night.skyAmbient) * 2.5f);
  EXPECT_GT(brightness(noon.zenith), brightness(night.zenith) * 4.0f);
  EXPECT_EQ(noon.night, 0.0f);
  EXPECT_EQ(night.night, 1.0f);
  // Dusk glows warm at the horizon; noon's horizon is blue.
  EXPECT_GT(dusk.horizon.r, dusk.horizon.b);
  EXPECT_LT(noon.horizon.r, noon.horizon.b);
}

TEST(SkyLighting, LightChangesSmoothlyThroughTheDay) {
  SkyLighting previous = atTimeOfDay(0.0f);
  for (int step = 1; step <= 400; ++step) {
    SkyLighting now = atTimeOfDay(static_cast<float>(step) / 400.0f);
    EXPECT_NEAR(brightness(now.skyAmbient), brightness(previous.skyAmbient), 0.08f) << step;
    EXPECT_NEAR(brightness(now.sun), brightness(previous.sun), 0.45f) << step;  // of about 3 at noon
    previous = now;
  }
}

TEST(SkyLighting, ColourAndIntensityScaleTheSun) {
  Vector3 down{0, -1, 0};
  SkyLighting plain = SkyLighting::fromSun(down, Color::white(), 1.0f);
  SkyLighting red = SkyLighting::fromSun(down, Color{1, 0, 0, 1}, 2.0f);
  EXPECT_NEAR(red.sun.r, plain.sun.r * 2.0f, 1e-5);
  EXPECT_EQ(red.sun.g, 0.0f);
  // A sun object with no direction left (zero forward) still gives usable light.
  EXPECT_EQ(SkyLighting::fromSun({0, 0, 0}, Color::white(), 1.0f).towardSun, Vector3::up());
}

}  // namespace
}  // namespace bs
