#pragma once

#include <optional>

namespace bs {

// The batteries' launch speed, from the target's horizontal distance R and height
// difference dy measured from the turret, the muzzle's elevation theta and gravity g:
//   q = R (R g) / (cos^2(theta) ((dy - R tan(theta)) 3)),  v = sqrt(|q|)
// The factor 3, where drag-free flight has 2, gives about 0.816 of the speed that would
// land a ball on the target: batteries fire short on purpose. Taking |q| means a target
// above the muzzle line (negative q) is still fired on. Empty only when the divisor is
// zero (a target on the muzzle line, or at the turret itself) or the speed is not finite.
class BallisticLaunch {
 public:
  static constexpr float kTrajectoryFactor = 3.0f;

  // horizontal distance R and height difference dy (target minus turret) in world units,
  // elevation in degrees above the horizontal, gravityY the vertical component of gravity
  // (negative when it pulls down), in world units per second squared.
  static std::optional<float> speed(float horizontalDistance, float heightDifference, float elevationDegrees,
                                    float gravityY);
};

}  // namespace bs
