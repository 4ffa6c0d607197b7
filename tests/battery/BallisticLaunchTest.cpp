/*
 * Checks the launch speed computed from distance, height, elevation in degrees and gravity. The
 * result is the square root of the size of a quotient q, and it is an optional: zero is a real
 * speed, while an empty result means that no finite speed exists. The tests go from one worked
 * example to a comparison with q recomputed in double precision, and then to the inputs that give
 * zero or nothing.
 */
#include "battery/BallisticLaunch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bs::test {
namespace {

// 45 degrees, target level with the turret 100 away, g -9.81:
// q = 100 (100 -9.81) / (0.5 (-100 3)) = 654.
TEST(BallisticLaunchTest, TheWorkedExample) {
  std::optional<float> v = BallisticLaunch::speed(100.0f, 0.0f, 45.0f, -9.81f);
  // Stops here when there is no speed, since the lines below dereference the optional.
  ASSERT_TRUE(v);
  EXPECT_NEAR(*v * *v, 654.0f, 0.01f);
  EXPECT_NEAR(*v, 25.6f, 0.05f);
}

// The factor 3 gives sqrt(2/3) of the drag-free speed below the muzzle line; above it q
// turns negative and its size is used, so such a target is still fired on.
TEST(BallisticLaunchTest, BelowAndAboveTheMuzzleLine) {
  struct Case {
    const char* what;
    double distance, height, elevation, gravity;
  };
  for (Case c : {Case{"ship below the line", 80, -11, 20, -9.81}, Case{"far and low", 120, -11, 10, -9.81},
                 Case{"strong gravity", 80, -11, 20, -20}, Case{"above the line", 20, 10, 10, -9.81},
                 Case{"high and near", 5, 30, 60, -9.81}}) {
    // The elevation is in degrees and the standard functions take radians.
    const double theta = c.elevation * 3.1415927 / 180.0;
    // For 80 away, 11 below and 20 degrees, the numerator is 80 * 80 * -9.81 = -62784 and the
    // divisor about -106.3, so q is about 591 and the speed about 24.3. For 20 away, 10 above and
    // 10 degrees, the divisor is positive, q is about -208 and its size gives about 14.4.
    const double q = c.distance * (c.distance * c.gravity) /
                     (std::cos(theta) * std::cos(theta) * ((c.height - c.distance * std::tan(theta)) * 3.0));
    std::optional<float> v = BallisticLaunch::speed(static_cast<float>(c.distance), static_cast<float>(c.height),
                                                    static_cast<float>(c.elevation), static_cast<float>(c.gravity));
    ASSERT_TRUE(v) << c.what;
    // The tolerance is a thousandth of the speed itself, so fast and slow cases are held to the
    // same relative accuracy.
    EXPECT_NEAR(*v, std::sqrt(std::fabs(q)), 1e-3 * std::sqrt(std::fabs(q))) << c.what;
    const bool belowLine = c.height < c.distance * std::tan(theta);
    EXPECT_EQ(q > 0, belowLine) << c.what;
    // Above the line the drag-free formula would take the root of a negative number, so the ratio
    // is checked only below it. There the divisors differ just by 3 against 2, which makes the
    // ratio sqrt(2/3), about 0.816.
    if (belowLine) {
      const double dragFree = std::sqrt(c.gravity * c.distance * c.distance /
                                        (2 * std::cos(theta) * std::cos(theta) * (c.height - c.distance * std::tan(theta))));
      EXPECT_NEAR(*v / dragFree, std::sqrt(2.0 / 3.0), 1e-4) << c.what;
    }
  }
}

// Where q is zero the speed is zero, not missing: the rule fires such a ball.
TEST(BallisticLaunchTest, NoDistanceOrNoGravityGivesASpeedOfZero) {
  // The height keeps the divisor away from zero, so q is a plain 0. An empty optional does not
  // equal 0.0f, so these checks would also catch a missing speed.
  EXPECT_EQ(BallisticLaunch::speed(0, 30, 20, -9.81f), 0.0f) << "straight above";
  EXPECT_EQ(BallisticLaunch::speed(0, -30, 20, -9.81f), 0.0f) << "straight below";
  EXPECT_EQ(BallisticLaunch::speed(50, -5, 20, 0), 0.0f) << "no gravity";
}

TEST(BallisticLaunchTest, NoSpeedForAZeroDivisorOrASpeedThatIsNotFinite) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float distance, height, elevation, gravity;
  };
  // Level at no elevation makes the divisor 0 - 50 * 0 = 0, and at the turret itself it is zero as
  // well. An infinite distance makes both parts of q infinite, which is not a number. For 3e38 the
  // speed would be about 5.4e38, beyond the largest float of about 3.4e38.
  for (Case c : {Case{"level with the turret at no elevation", 50, 0, 0, -9.81f},
                 Case{"at the turret itself", 0, 0, 20, -9.81f}, Case{"infinitely far", inf, -5, 20, -9.81f},
                 Case{"distance not a number", nan, -5, 20, -9.81f}, Case{"height not a number", 50, nan, 20, -9.81f},
                 Case{"gravity not a number", 50, -5, 20, nan}, Case{"elevation not a number", 50, -5, nan, -9.81f},
                 Case{"a speed past the largest float", 3e38f, -1, 0, -9.81f}}) {
    std::optional<float> v = BallisticLaunch::speed(c.distance, c.height, c.elevation, c.gravity);
    EXPECT_FALSE(v) << c.what << ": " << v.value_or(0.0f);
  }
}

}  // namespace
}  // namespace bs::test
