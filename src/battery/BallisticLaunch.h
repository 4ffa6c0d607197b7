#pragma once

#include <optional>

namespace bs {

// The launch speed that carries a ball, fired at a fixed elevation under gravity with no
// drag, through a point at a horizontal distance and a height difference from the muzzle:
//   v^2 = g R^2 / (2 cos^2(theta) (dy - R tan(theta)))
// There is no such speed when the point lies on or above the muzzle line (dy >= R tan
// theta), straight above or below the muzzle (R = 0), at an elevation of 90 degrees or
// more, or when gravity does not pull down; the result is then empty, never NaN.
class BallisticLaunch {
 public:
  // The drag-free projectile's factor. Balls fly without drag here, so this is the factor
  // that puts them on the target; a larger one would always fall short.
  static constexpr float kTrajectoryFactor = 2.0f;
  static constexpr float kMinimumDistance = 1e-3f;  // world units: nearer is "straight above or below"
  // Fraction of the distance, 0 to 0.01: a point this close under the muzzle line counts as
  // on it. Rounding would otherwise turn "on the line" into speeds of thousands of units a
  // second.
  static constexpr float kLineTolerance = 1e-3f;

  // horizontal distance R >= 0 and height difference dy (target minus muzzle) in world
  // units, elevation in degrees above the horizontal, gravityY the vertical component of
  // gravity (negative when it pulls down), in world units per second squared.
  static std::optional<float> speed(float horizontalDistance, float heightDifference, float elevationDegrees,
                                    float gravityY);
};

}  // namespace bs
