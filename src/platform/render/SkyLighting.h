#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace bs {

// The light of the hour: from where the sun stands (its elevation) comes the direct light,
// the ambient light from sky and ground, the sky and horizon colours and the fog. Day,
// dusk and night blend smoothly into one another. At night a moon stands high opposite the
// sun: a cool light bright enough that ships, shoals and the island keep their shapes
// against the sea, while the dark sky and the lanterns still say it is night.
struct SkyLighting {
  Vector3 towardSun{0, 1, 0};  // unit vector from the scene toward the sun
  Color sun;                   // direct light, colour times intensity (black below the horizon)
  Color skyAmbient;            // light from above
  Color groundAmbient;         // light from below (sea and land)
  Color zenith;                // sky colour overhead
  Color horizon;               // sky colour at the horizon, also the fog colour
  float fogDensity = 0.0f;     // per world unit, for exp2 fog
  float night = 0.0f;          // 0 by day to 1 at full night (stars, lamp glow)
  Vector3 towardMoon{0, 1, 0};  // unit vector from the scene toward the moon
  Color moon;                   // the moon's direct light (black by day)
  float lamplight = 0.0f;       // 0 by day to 1 from sunset: how brightly lanterns burn

  // `sunForward` is the sun object's forward axis: the direction its light travels.
  static SkyLighting fromSun(Vector3 sunForward, Color sunColor, float intensity);
  // A clear midday, for scenes without a sun.
  static SkyLighting daylight();

  // Sines of the sun's elevation where dusk begins and night is complete.
  static constexpr float kDayElevation = 0.28f;     // about 16 degrees above the horizon
  static constexpr float kNightElevation = -0.22f;  // about 13 degrees below
  // The full moon's light at full night, colour times intensity.
  static constexpr Color kMoonlight{0.50f, 0.58f, 0.78f, 1.0f};
};

}  // namespace bs
