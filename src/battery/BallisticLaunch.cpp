/*
 * Computes a launch speed from plain numbers, holding no state; callers must handle an empty
 * result.
 */
#include "battery/BallisticLaunch.h"

#include <cmath>

#include "platform/core/MathConstants.h"

namespace bs {

std::optional<float> BallisticLaunch::speed(float horizontalDistance, float heightDifference,
                                            float elevationDegrees, float gravityY) {
  const float theta = elevationDegrees * kPi / 180.0f;
  const float cosine = std::cos(theta);
  const float divisor =
      cosine * cosine * ((heightDifference - horizontalDistance * std::tan(theta)) * kTrajectoryFactor);
  if (divisor == 0.0f) return std::nullopt;
  // With R = 10, dy = 0, 45 degrees and gravity -9.81, the divisor is about -15, q about 65.4 and
  // the speed about 8.09.
  const float q = horizontalDistance * (horizontalDistance * gravityY) / divisor;
  const float v = std::sqrt(std::fabs(q));
  // NaN passes the zero test above, so it is caught here, along with overflow.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace bs
