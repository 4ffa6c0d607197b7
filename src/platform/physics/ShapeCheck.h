/*
 * Stateless helpers that work component by component: a vector passes a test only when x, y and z
 * all do.
 */
#pragma once

#include <cmath>

#include "platform/core/Vector3.h"

namespace bs {

// Small checks shared by the collider shapes.
class ShapeCheck {
 public:
  static Vector3 absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
  // Infinity would pass v > 0, so it needs the finite test; zero fails.
  static bool positive(float v) { return std::isfinite(v) && v > 0.0f; }
  static bool positive(Vector3 v) { return positive(v.x) && positive(v.y) && positive(v.z); }
  static bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

}  // namespace bs
