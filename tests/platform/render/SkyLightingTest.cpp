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
  EXPECT_GT(brightness(noon.skyAmbient) + brightness(noon.sun),
            1.3f * (brightness(night.skyAmbient) + brightness(night.moon)));
  EXPECT_GT(brightness(noon.zenith), brightness(night.zenith) * 4.0f);
  EXPECT_EQ(noon.night, 0.0f);
  EXPECT_EQ(night.night, 1.0f);
  // Dusk glows warm at the horizon; noon's horizon is blue.
  EXPECT_GT(dusk.horizon.r, dusk.horizon.b);
  EXPECT_LT(noon.horizon.r, noon.horizon.b);
}

// Night is dark but readable: a moon high opposite the sun lights the scene, and lanterns
// burn from sunset to dawn.
TEST(SkyLighting, AtNightAHighMoonLightsTheSceneAndTheLanternsBurn) {
  SkyLighting noon = atTimeOfDay(0.25f), dusk = atTimeOfDay(0.5f), night = atTimeOfDay(0.75f);
  EXPECT_EQ(brightness(noon.moon), 0.0f);
  EXPECT_EQ(noon.lamplight, 0.0f);
  EXPECT_GT(night.towardMoon.y, 0.6f);
  EXPECT_GT(brightness(night.moon), 1.5f);
  // Enough light from above that a dark hull stands apart from a darker sea.
  EXPECT_GT(brightness(night.skyAmbient) + brightness(night.moon), 2.5f);
  EXPECT_LT(night.moon.r, night.moon.b) << "moonlight is cool";
  EXPECT_EQ(dusk.lamplight, 1.0f) << "lit as the sun goes down";
  EXPECT_EQ(night.lamplight, 1.0f);
  EXPECT_GT(atTimeOfDay(0.02f).lamplight, 0.0f) << "still burning at first light";
}

TEST(SkyLighting, LightChangesSmoothlyThroughTheDay) {
  SkyLighting previous = atTimeOfDay(0.0f);
  for (int step = 1; step <= 400; ++step) {
    SkyLighting now = atTimeOfDay(static_cast<float>(step) / 400.0f);
    EXPECT_NEAR(brightness(now.skyAmbient), brightness(previous.skyAmbient), 0.08f) << step;
    EXPECT_NEAR(brightness(now.sun), brightness(previous.sun), 0.45f) << step;  // of about 3 at noon
    EXPECT_NEAR(brightness(now.moon), brightness(previous.moon), 0.2f) << step;
    EXPECT_NEAR(now.lamplight, previous.lamplight, 0.2f) << step;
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
