/*
 * Describes a shore as an ellipse scaled by a wave factor that depends only on direction. reach
 * divides a point's elliptical distance by that factor and shorePoint multiplies by it, so each
 * undoes the other, and ring samples shorePoint. These methods check nothing themselves: problem
 * must have come back empty first, because both halfSize and the factor are divided by.
 */
#include "platform/core/LandOutline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/MathConstants.h"

namespace bs {

float LandOutline::bendAt(float angle) const {
  float bend = 1.0f;
  for (const Vector3& wave : wobble) bend += wave.y * std::sin(wave.x * angle + wave.z);
  return bend;
}

float LandOutline::reach(float x, float z) const {
  // With halfSize 50 by 36.5 and no waves, (25, 0) gives 0.5 and (50, 0) gives 1.
  float ellipse = std::sqrt((x / halfSize.x) * (x / halfSize.x) + (z / halfSize.y) * (z / halfSize.y));
  return ellipse / bendAt(std::atan2(z, x));
}

Vector2 LandOutline::shorePoint(float angle, float scale) const {
  float c = std::cos(angle), s = std::sin(angle);
  // Along a ray the ellipse's distance grows linearly, so the shore's radius is exact.
  float perUnit = std::sqrt((c / halfSize.x) * (c / halfSize.x) + (s / halfSize.y) * (s / halfSize.y));
  float radius = scale * bendAt(angle) / perUnit;
  return {c * radius, s * radius};
}

std::vector<Vector2> LandOutline::ring(int count, float scale) const {
  std::vector<Vector2> points;
  points.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) points.push_back(shorePoint(kTwoPi * static_cast<float>(i) / count, scale));
  return points;
}

std::string LandOutline::problem() const {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(halfSize.x > 0.0f) || !(halfSize.y > 0.0f) || !std::isfinite(halfSize.x) || !std::isfinite(halfSize.y)) {
    return "the outline's halfSize must be positive";
  }
  float amplitudes = 0.0f;
  for (const Vector3& wave : wobble) {
    if (!std::isfinite(wave.x) || !std::isfinite(wave.y) || !std::isfinite(wave.z)) {
      return "every wave of the outline must be finite";
    }
    amplitudes += std::fabs(wave.y);
  }
  // The sum of the amplitudes bounds how far the waves can pull the radius in.
  if (amplitudes >= 0.9f) return "the outline's waves must add up to less than 0.9 so the shore stays round the centre";
  return {};
}

}  // namespace bs
