#pragma once

#include <iosfwd>

#include "platform/core/Vector3.h"

namespace bs {

// A rotation. Conventions: left-handed, y up, z forward; a positive angle about y turns
// clockwise seen from above; a negative angle about a local x axis raises its forward axis.
// Euler angles are in degrees and applied z, then x, then y (q = qy * qx * qz).
struct Quaternion {
  float w = 1.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}

  static constexpr Quaternion identity() { return {}; }
  static Quaternion euler(Vector3 degrees);
  static Quaternion euler(float xDegrees, float yDegrees, float zDegrees) {
    return euler(Vector3{xDegrees, yDegrees, zDegrees});
  }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  // The rotation whose forward axis points along `forward` with its up axis as close to
  // `up` as possible. A zero forward gives the identity.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // The rotation turning direction `from` onto direction `to`.
  static Quaternion fromToRotation(Vector3 from, Vector3 to);
  // Rotates from toward to by at most maxDegrees.
  static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  static Quaternion slerp(Quaternion a, Quaternion b, float t);
  static float angle(Quaternion a, Quaternion b);
  static float dot(Quaternion a, Quaternion b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion inverse() const;
  Quaternion normalized() const;

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);
// Signed difference target - current in degrees, in (-180, 180].
float deltaAngle(float current, float target);

}  // namespace bs
