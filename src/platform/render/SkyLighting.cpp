#include "platform/render/SkyLighting.h"

#include <algorithm>
#include <cmath>

namespace bs {

namespace {

struct Mood {
  Color sunTint;
  Color skyAmbient;
  Color groundAmbient;
  Color zenith;
  Color horizon;
};

// Hand-picked moods; display-ready colours.
constexpr Mood kDay{{1.00f, 0.97f, 0.90f}, {0.46f, 0.52f, 0.62f}, {0.30f, 0.33f, 0.36f},
                       {0.30f, 0.52f, 0.82f}, {0.72f, 0.83f, 0.92f}};
constexpr Mood kDusk{{1.00f, 0.58f, 0.30f}, {0.40f, 0.34f, 0.42f}, {0.22f, 0.18f, 0.20f},
                        {0.26f, 0.30f, 0.52f}, {0.95f, 0.58f, 0.38f}};
constexpr Mood kNight{
    {0.00f, 0.00f, 0.00f}, {0.30f, 0.36f, 0.52f}, {0.14f, 0.17f, 0.25f}, {0.03f, 0.05f, 0.12f}, {0.11f, 0.16f, 0.28f}};

float smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }

Mood blend(const Mood& a, const Mood& b, float t) {
  return {mix(a.sunTint, b.sunTint, t), mix(a.skyAmbient, b.skyAmbient, t), mix(a.groundAmbient, b.groundAmbient, t),
          mix(a.zenith, b.zenith, t), mix(a.horizon, b.horizon, t)};
}

Color scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1.0f}; }

}  // namespace

SkyLighting SkyLighting::fromSun(Vector3 sunForward, Color sunColor, float intensity) {
  SkyLighting out;
  Vector3 toward = (-sunForward).normalized();
  if (toward.lengthSquared() < 0.5f) toward = Vector3::up();
  out.towardSun = toward;
  float elevation = toward.y;  // sine of the sun's height above the horizon
  float dayWeight = smooth(0.0f, kDayElevation, elevation);
  float nightWeight = 1.0f - smooth(kNightElevation, 0.0f, elevation);
  Mood mood = elevation >= 0.0f ? blend(kDusk, kDay, dayWeight) : blend(kDusk, kNight, nightWeight);
  float strength = std::clamp(intensity, 0.0f, 8.0f);
  // The disc fades out as it sinks: no direct light from below the horizon.
  float above = smooth(-0.04f, 0.10f, elevation);
  out.sun = scaled(mood.sunTint * sunColor, strength * above);
  out.skyAmbient = mood.skyAmbient;
  out.groundAmbient = mood.groundAmbient;
  out.zenith = mood.zenith;
  out.horizon = mood.horizon;
  out.night = nightWeight;
  out.fogDensity = 0.0016f;
  // The moon rises as the sun sets, opposite it across the sky and never lower than 40
  // degrees, so its light reaches every side of the hulls and sails.
  Vector3 moon{-toward.x, std::max(-toward.y, 0.64f), -toward.z};
  out.towardMoon = moon.normalized();
  out.moon = scaled(kMoonlight, nightWeight);
  out.lamplight = elevation >= 0.0f ? 1.0f - dayWeight : 1.0f;
  return out;
}

SkyLighting SkyLighting::daylight() {
  // A sun high in the south-east.
  return fromSun(Vector3{-0.35f, -0.8f, 0.5f}.normalized(), Color::white(), 1.0f);
}

}  // namespace bs
