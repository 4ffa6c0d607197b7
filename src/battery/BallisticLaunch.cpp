#include "battery/BallisticLaunch.h"

#include <cmath>

#include "platform/core/MathConstants.h"

namespace bs {

std::optional<float> BallisticLaunch::speed(float horizontalDistance, float heightDifference,
                                            float elevationDegrees, float gravityY) {
  const float theta = elevationDegrees * kPi / 180.0f;
  const float cosine = std::cos(theta);
  const bool usable = horizontalDistance >= kMinimumDistance && gravityY < 0.0f && cosine > 1e-4f;
  if (!usable) return std::nullopt;
  const float belowLine = heightDifference - horizontalDistance * std::tan(theta);
  if (!(belowLine < -kLineTolerance * horizontalDistance)) return std::nullopt;
  const float q = horizontalDistance * (horizontalDistance * gravityY) /
                  (cosine * cosine * (belowLine * kTrajectoryFactor));
  if (!std::isfinite(q) || !(q > 0.0f)) return std::nullopt;
  return std::sqrt(q);
}

}  // namespace bs
