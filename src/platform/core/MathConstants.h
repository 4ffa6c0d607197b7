#pragma once

#include <numbers>

namespace bs {

// The circle constants every angle computation uses, as 32-bit floats.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2.0f * kPi;
// Degrees times this are radians; radians times kDegreesPerRadian are degrees.
inline constexpr float kRadiansPerDegree = kPi / 180.0f;
// Rounded from the exact quotient: 180 / kPi in floats would land one step off.
inline constexpr float kDegreesPerRadian = static_cast<float>(180.0 / std::numbers::pi);

}  // namespace bs
