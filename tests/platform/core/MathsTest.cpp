/*
 * Pins down the conventions the rest of the code relies on for rotations: which way each angle
 * turns, the order in which the angles apply, and the range they read back in. Angles are in
 * degrees and forward is +z. Rotations are mostly compared by what they do to a vector or by the
 * angle between them, because different Euler angles can name the same rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Quaternion.h"

namespace bs {
namespace {

// Compares each component on its own and prints both whole vectors on failure.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

TEST(Maths, AxisConventions) {
  struct Case {
    Vector3 euler;
    Vector3 direction;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), {1, 0, 0}},     // positive yaw turns clockwise from above
      {{0, -90, 0}, Vector3::forward(), {-1, 0, 0}},
      {{0, 180, 0}, Vector3::forward(), {0, 0, -1}},
      {{-30, 0, 0}, Vector3::forward(), {0, 0.5f, 0.8660254f}},  // negative pitch raises forward
      {{30, 0, 0}, Vector3::forward(), {0, -0.5f, 0.8660254f}},
      {{0, 0, 90}, Vector3::right(), {0, 1, 0}},
      {{0, 90, 0}, Vector3::right(), {0, 0, -1}},
      // z first, then x, then y: roll does not move forward, pitch then yaw does.
      {{-30, 90, 45}, Vector3::forward(), {0.8660254f, 0.5f, 0}},
  };
  // The last row by steps: roll leaves forward at (0, 0, 1), pitch -30 lifts it to (0, 0.5,
  // 0.866), and yaw 90 swings the z part onto x, giving (0.866, 0.5, 0).
  for (const Case& c : cases) expectNear(Quaternion::euler(c.euler) * c.direction, c.expected);
}

TEST(Maths, EulerRoundTripsReadBackInZeroTo360) {
  const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},   {-10, -20, -30}, {0, 359.5f, 0}, {45, 300, 10},
                           {89, 10, 0},   {271, 0, 0},    {0, -90, 0},     {350, 350, 350}, {0, 720, 0}};
  for (Vector3 euler : cases) {
    Quaternion q = Quaternion::euler(euler);
    Vector3 back = q.eulerAngles();
    for (float angle : {back.x, back.y, back.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
      // The check against 0 above cannot catch this, since -0 compares equal to 0.
      EXPECT_FALSE(std::signbit(angle)) << euler << ": a zero reads back as 0, not -0";
    }
    // Same rotation, whatever angles it reads back as.
    EXPECT_LT(Quaternion::angle(Quaternion::euler(back), q), 0.05f) << euler << " read back as " << back;
  }
  // Negative angles come back a full turn higher: -90 + 360 = 270.
  EXPECT_NEAR(Quaternion::euler(0, -90, 0).eulerAngles().y, 270.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::euler(-30, 0, 0).eulerAngles().x, 330.0f, 1e-3f);
}

TEST(Maths, LookRotationAndAngles) {
  // Includes straight up and almost straight down, where the direction lies along the vertical
  // axis and yaw has little or nothing to hold on to. Lengths vary too, so the input need not be
  // normalized.
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}, {0, 1, 0}, {0, -1, 0.001f}};
  for (Vector3 d : directions) expectNear(Quaternion::lookRotation(d) * Vector3::forward(), d.normalized());
  EXPECT_NEAR(Quaternion::lookRotation({1, 0, 0}).eulerAngles().y, 90.0f, 1e-3f);
  // A zero vector points nowhere; the answer is no rotation rather than NaN.
  EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
  // The signed short way round: from 350 to 10 is +20, not -340.
  EXPECT_NEAR(deltaAngle(350, 10), 20.0f, 1e-5f);
  EXPECT_NEAR(deltaAngle(10, 350), -20.0f, 1e-5f);
  EXPECT_NEAR(wrapDegrees(-0.0001f), 359.9999f, 1e-3f);
  // Whole turns come back as 0, not 360, which keeps the range half open.
  EXPECT_EQ(wrapDegrees(720.0f), 0.0f);
  EXPECT_NEAR(Vector3::angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
}

TEST(Maths, RotateTowardsStopsAtTheTarget) {
  Quaternion from = Quaternion::identity();
  Quaternion to = Quaternion::euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::angle(Quaternion::rotateTowards(from, to, 30), from), 30.0f, 1e-3f);
  // The target is 90 degrees away, so a step of 120 returns it exactly and does not overshoot.
  EXPECT_EQ(Quaternion::rotateTowards(from, to, 120), to);
  expectNear(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  expectNear(Vector3::moveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
}

}  // namespace
}  // namespace bs
