/*
 * Defines the small value types for world and widget coordinates, with their arithmetic inline.
 * The operators return new values and only the compound assignments change their object, so
 * vectors can be passed and copied freely. Most of it is constexpr and usable in constants;
 * operations that need a square root are not.
 */
#pragma once

#include <cmath>
#include <iosfwd>

namespace bs {

// A point or direction in world units. y is up, z forward, x right (left-handed).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  // The named directions below fix the axis convention in code, and rotations are built from
  // right, up and forward.
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // There is no check for zero: a zero divisor gives infinities or NaN. Test the length first, as
  // normalized does.
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Compares components exactly, without a tolerance. 0 and -0 are equal, and a vector holding NaN
  // does not equal even itself.
  constexpr bool operator==(const Vector3&) const = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root where only a comparison is needed. Limits must then be squared too: a
  // distance of 3 is compared as 9.
  constexpr float lengthSquared() const { return x * x + y * y + z * z; }
  // Unit vector in the same direction; zero stays zero.
  Vector3 normalized() const;

  // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
  // perpendicular, -1 when opposite.
  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. Swapping the inputs flips the
  // sign: up with forward gives right, forward with up gives left.
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Multiplies component by component, unlike dot and cross.
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
  // t is not clamped, so values outside 0 to 1 continue along the line: from 0 to 10, a t of 1.5
  // gives 15.
  static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Moves current toward target by at most maxStep, never past it.
  static Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep);
  // Angle between two directions in degrees, 0 to 180.
  static float angle(Vector3 a, Vector3 b);
};

// A member operator cannot have the float on its left, so this free function allows 2.0f * v.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
std::ostream& operator<<(std::ostream& out, const Vector3& v);

// A point in widget (reference canvas) pixels.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Exact comparison, as for Vector3.
  constexpr bool operator==(const Vector2&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace bs
