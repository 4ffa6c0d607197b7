/*
 * Builds, combines and interpolates rotations held as quaternions, and converts them to and from
 * axis angles, Euler angles and direction pairs. The builders share angleAxis and normalized, and
 * fall back to the identity when a direction or length is too small to use. Angles come in and go
 * out in degrees and are radians only around the trigonometric calls.
 */
#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/core/MathConstants.h"

namespace bs {

// fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become 270.
float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative number plus 360 can round to exactly 360; and -0 reads as 0.
  if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
  return wrapped;
}

float deltaAngle(float current, float target) {
  float delta = wrapDegrees(target - current);
  // The wrapped difference lies in [0, 360), and its upper half is the shorter way back. From 10
  // to 350 the difference 340 becomes -20, while exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  Vector3 unit = axis.normalized();
  if (unit.lengthSquared() == 0.0f) return identity();
  // A quaternion stores half the angle, because rotating a vector applies it twice.
  float half = degrees * kRadiansPerDegree * 0.5f;
  float s = std::sin(half);
  return {std::cos(half), unit.x * s, unit.y * s, unit.z * s};
}

Quaternion Quaternion::euler(Vector3 degrees) {
  Quaternion qx = angleAxis(degrees.x, Vector3::right());
  Quaternion qy = angleAxis(degrees.y, Vector3::up());
  Quaternion qz = angleAxis(degrees.z, Vector3::forward());
  // The rightmost factor acts on a vector first, so changing this order changes what the three
  // angles mean.
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z,
          w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w};
}

// Expects a unit quaternion, since nothing here divides by the length. It needs two cross products
// and no rotation matrix.
Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(u x v) + 2 u x (u x v), u the vector part.
  Vector3 u{x, y, z};
  Vector3 t = Vector3::cross(u, v) * 2.0f;
  return v + t * w + Vector3::cross(u, t);
}

Quaternion Quaternion::inverse() const {
  float n = w * w + x * x + y * y + z * z;
  if (n <= 0.0f) return identity();
  // Dividing by the squared length makes this a true inverse for quaternions that are not of unit
  // length too.
  return {w / n, -x / n, -y / n, -z / n};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(w * w + x * x + y * y + z * z);
  if (n <= 1e-12f) return identity();
  return {w / n, x / n, y / n, z / n};
}

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz, see the header for the order.
  Quaternion q = normalized();
  float r02 = 2.0f * (q.x * q.z + q.w * q.y);
  float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float r10 = 2.0f * (q.x * q.y + q.w * q.z);
  float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  float r20 = 2.0f * (q.x * q.z - q.w * q.y);

  // Rounding can push the sine slightly past 1, where asin would return NaN.
  float sinX = std::clamp(-r12, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey;
  float ez;
  // The limit is reached about a quarter of a degree from straight up or down. Beyond it both
  // arguments of the usual atan2 calls shrink toward zero and the angles become noise.
  if (std::fabs(sinX) < 0.99999f) {
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: roll and yaw share an axis; put it all in yaw.
    ey = std::atan2(-r20, r00);
    ez = 0.0f;
  }
  return {wrapDegrees(ex * kDegreesPerRadian), wrapDegrees(ey * kDegreesPerRadian), wrapDegrees(ez * kDegreesPerRadian)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.lengthSquared() == 0.0f) return identity();
  // With up (0, 1, 0) and forward (0, 0, 1) this gives (1, 0, 0). The order of the operands
  // decides between right and left.
  Vector3 r = Vector3::cross(up, f);
  if (r.lengthSquared() < 1e-12f) {
    // Forward parallel to up: pick any right axis perpendicular to forward.
    r = Vector3::cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f);
  }
  r = r.normalized();
  // The given up need not be perpendicular to forward, so it is rebuilt from the other two axes.
  Vector3 u = Vector3::cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times one component, so the tests pick one that is well away from
  // zero. A positive trace means w is above one half; otherwise the largest diagonal entry tells
  // which of x, y and z is largest.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
  }
  return q.normalized();
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a.lengthSquared() == 0.0f || b.lengthSquared() == 0.0f) return identity();
  float d = Vector3::dot(a, b);
  // For opposite directions both 1 + d and the cross product vanish and leave no axis. A half turn
  // about any axis perpendicular to a will do, and up replaces right when a lies along x.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::cross(Vector3::right(), a);
    if (axis.lengthSquared() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
    return angleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::cross(a, b);
  // The sum 1 + cos and the sine in c are in the ratio of the half angle's cosine and sine, so
  // normalizing halves the angle. At 90 degrees, w and the length of c are both 1 and become
  // 0.707, which is the cosine and sine of 45.
  return Quaternion{1.0f + d, c.x, c.y, c.z}.normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  // A quaternion and its negation are the same rotation, so the sign of the dot product is dropped
  // and the result stays within 0 to 180.
  float d = std::fabs(dot(a.normalized(), b.normalized()));
  d = std::min(d, 1.0f);
  return 2.0f * std::acos(d) * kDegreesPerRadian;
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = dot(a, b);
  // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
  // shorter way round.
  if (d < 0.0f) {
    b = {-b.w, -b.x, -b.y, -b.z};
    d = -d;
  }
  // For nearly equal rotations the sine below approaches zero and would be a divisor. A straight
  // blend, normalized, is practically the same over so short an arc.
  if (d > 0.9995f) {
    Quaternion r{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    return r.normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Quaternion{a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb}
      .normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float total = angle(from, to);
  // Returning the target itself lets repeated steps arrive exactly, and the first test prevents a
  // division by zero. With 90 degrees to go and a limit of 30, slerp gets t = 1/3.
  if (total <= 1e-6f || total <= maxDegrees) return to;
  return slerp(from, to, maxDegrees / total);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << "euler" << q.eulerAngles();
}

}  // namespace bs
