/*
 * Holds the vector operations that need a guard against tiny lengths or rounding, and the text
 * output of both vector types. Output goes through formatNumber, so each component prints as the
 * shortest text that reads back to the same float.
 */
#include "platform/core/Vector3.h"

#include <algorithm>
#include <ostream>

#include "platform/core/MathConstants.h"
#include "platform/core/NumberFormat.h"

namespace bs {

Vector3 Vector3::normalized() const {
  float len = length();
  if (len <= 1e-12f) return zero();
  return *this / len;
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxStep) {
  Vector3 delta = target - current;
  float len = delta.length();
  // Returning target itself avoids rounding, so callers can compare for arrival. The second test
  // guards the division below when maxStep is negative.
  if (len <= maxStep || len <= 1e-12f) return target;
  return current + delta / len * maxStep;
}

float Vector3::angle(Vector3 a, Vector3 b) {
  float denominator = std::sqrt(a.lengthSquared() * b.lengthSquared());
  if (denominator <= 1e-15f) return 0.0f;
  // Rounding can take the quotient just past 1 or -1, where acos gives NaN.
  float cosine = std::clamp(dot(a, b) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kDegreesPerRadian;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
  return out << '(' << formatNumber(v.x) << ", " << formatNumber(v.y) << ", " << formatNumber(v.z) << ')';
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
  return out << '(' << formatNumber(v.x) << ", " << formatNumber(v.y) << ')';
}

}  // namespace bs
