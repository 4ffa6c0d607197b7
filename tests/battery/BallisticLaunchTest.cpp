#include "battery/BallisticLaunch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bs::test {
namespace {

// The drag-free speed: 45 degrees, level, 100 units under -9.81 gives sqrt(981).
TEST(BallisticLaunchTest, LevelTargetAtFortyFiveDegrees) {
  std::optional<float> v = BallisticLaunch::speed(100.0f, 0.0f, 45.0f, -9.81f);
  ASSERT_TRUE(v);
  EXPECT_NEAR(*v, std::sqrt(981.0f), 1e-3f);
}

TEST(BallisticLaunchTest, NoSpeedWhereNoArcReaches) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float distance, height, elevation, gravity;
  };
  for (Case c : {Case{"on the muzzle line", 100, 100 * std::tan(0.5235988f), 30, -9.81f},
                 Case{"above the muzzle line", 20, 10, 10, -9.81f}, Case{"straight above", 0, 30, 20, -9.81f},
                 Case{"straight below", 0, -30, 20, -9.81f}, Case{"level at no distance", 0, 0, 20, -9.81f},
                 Case{"muzzle straight up", 50, -5, 90, -9.81f}, Case{"no gravity", 50, -5, 20, 0},
                 Case{"gravity pulling up", 50, -5, 20, 9.81f}, Case{"infinitely far", inf, -5, 20, -9.81f},
                 Case{"distance not a number", nan, -5, 20, -9.81f},
                 Case{"height not a number", 50, nan, 20, -9.81f}}) {
    std::optional<float> v = BallisticLaunch::speed(c.distance, c.height, c.elevation, c.gravity);
    EXPECT_FALSE(v) << c.what << ": " << v.value_or(0.0f);
  }
}

}  // namespace
}  // namespace bs::test
