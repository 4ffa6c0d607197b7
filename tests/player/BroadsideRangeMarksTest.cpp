#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "player/BroadsideRangeMarks.h"

namespace bs::test {
namespace {

// Where a ball comes down, for the marks on the sea; never a number that is not one.
TEST(BroadsideRangeMarks, ABallComesDownWhereItsFlightMeetsTheSea) {
  struct Case {
    const char* what;
    Vector3 direction;
    Vector3 gravity;
    std::optional<float> reach;  // along x from the muzzle; nothing: it never comes down
  };
  const Case cases[] = {
      // From 2.22 units up, 2 units to fall: t = sqrt(2 * 2 / 9.81), at 40 units a second.
      {"level", {1, 0, 0}, {0, -9.81f, 0}, 40.0f * std::sqrt(4.0f / 9.81f)},
      {"level without gravity", {1, 0, 0}, {0, 0, 0}, std::nullopt},
      {"down without gravity", {1, -1, 0}, {0, 0, 0}, 2.0f},
      {"straight up with gravity pulling up", {0, 1, 0}, {0, 9.81f, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto at = BroadsideRangeMarks::landing({0, 2.22f, 0}, c.direction, 40.0f, c.gravity, 0.22f);
    ASSERT_EQ(at.has_value(), c.reach.has_value());
    if (!at) continue;
    EXPECT_NEAR(at->x, *c.reach, 1e-3f);
    EXPECT_FLOAT_EQ(at->y, 0.22f);
    EXPECT_TRUE(std::isfinite(at->z));
  }
  auto raised = BroadsideRangeMarks::landing({0, 2.22f, 0}, {std::cos(0.0873f), std::sin(0.0873f), 0}, 40.0f,
                                             {0, -9.81f, 0}, 0.22f);
  ASSERT_TRUE(raised);
  EXPECT_GT(raised->x, 40.0f * std::sqrt(4.0f / 9.81f) + 5.0f) << "guns raised 5 degrees reach farther";
}

}  // namespace
}  // namespace bs::test
