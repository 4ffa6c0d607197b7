/*
 * Checks the two sources of change a game run must be able to repeat: random draws and the time.
 * Random gives the same sequence for the same seed, and values queued with force come out before
 * it. Clock can be set to a fixed moment and then moves only by the hours given. Its text form is
 * parsed strictly, so bad dates are refused instead of being adjusted.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace bs {
namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int x = a.range(-3, 4);
    EXPECT_EQ(x, b.range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4) << "upper bound is excluded";
    seen.insert(x);
    float f = a.range(2.0f, 2.5f);
    EXPECT_EQ(f, b.range(2.0f, 2.5f));
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 2.5f);
    if (c.range(0, 1000) != a.range(0, 1000)) differs = true;
    // Makes the same draw a just made in the line above; without it b would fall out of step and
    // the next round's comparisons would fail.
    b.range(0, 1000);
  }
  // The whole numbers from -3 to 3.
  EXPECT_EQ(seen.size(), 7u) << "every value of the range comes up";
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.range(5, 5), 5);
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(a.range(5, 2), 5);
  EXPECT_EQ(a.range(1.0f, 1.0f), 1.0f);
}

TEST(Random, PointsOnTheSphereAreUnitAndSpread) {
  Random random(7);
  Vector3 sum;
  for (int i = 0; i < 5000; ++i) {
    Vector3 p = random.onUnitSphere();
    EXPECT_NEAR(p.length(), 1.0f, 1e-5f);
    sum += p;
  }
  // Evenly spread points nearly cancel out: the mean of 5000 is typically about 1 / sqrt(5000) =
  // 0.014 long, so 0.05 leaves room for chance but catches a lean to one side.
  EXPECT_LT((sum / 5000.0f).length(), 0.05f);
}

TEST(Random, ForcedResultsComeFirstInOrder) {
  Random random(1);
  // Seven values for five draws: one for each range call and three for the point on the sphere.
  for (double v : {3.0, 0.0, 5.0, 0.25, 1.0, -2.0, 0.5}) random.force(v);
  EXPECT_EQ(random.range(0, 10), 3);
  EXPECT_EQ(random.range(0, 10), 0);
  EXPECT_EQ(random.range(0, 4), 5) << "a forced value is returned as given";
  EXPECT_EQ(random.range(0.0f, 1.0f), 0.25f);
  Vector3 p = random.onUnitSphere();
  // The three values become x, y and z in order, and are not scaled to unit length.
  EXPECT_EQ(p, (Vector3{1, -2, 0.5f}));
  EXPECT_EQ(random.forcedCount(), 0u);
  // Same seed, nothing forced: equal draws below show that forced values use up none of the seeded
  // sequence.
  Random fresh(1);
  // After the queue is empty, draws carry on from the seeded sequence.
  EXPECT_EQ(random.range(0, 1000), fresh.range(0, 1000));
}

// A forced value past what the draw returns is held to its range, never converted blindly.
TEST(Random, ForcedValuesBeyondTheRangeOfTheDrawAreHeldToIt) {
  Random random(1);
  for (double v : {1e300, -1e300, std::nan(""), 1e300, 3e9}) random.force(v);
  // The limit is that of the returned type, not the 0 to 10 asked for.
  EXPECT_EQ(random.range(0, 10), INT_MAX);
  EXPECT_EQ(random.range(0, 10), INT_MIN);
  EXPECT_EQ(random.range(4, 10), 4) << "not a number gives the low end";
  EXPECT_EQ(random.range(0.0f, 1.0f), FLT_MAX);
  EXPECT_EQ(random.range(0, 10), INT_MAX);
}

TEST(Clock, TextFormRoundTripsAndBadTextIsRefused) {
  auto t = Clock::parse("2026-01-01T00:00:00Z");
  ASSERT_TRUE(t);
  EXPECT_EQ(Clock::toText(*t), "2026-01-01T00:00:00Z");
  auto leap = Clock::parse("2028-02-29T23:59:59Z");
  ASSERT_TRUE(leap);
  EXPECT_EQ(Clock::toText(*leap), "2028-02-29T23:59:59Z");
  // 789 days to the start of 29 February 2028, then the whole of that day less a second.
  EXPECT_NEAR(Clock::hoursBetween(*t, *leap), 790 * 24 - 1.0 / 3600, 1e-6);
  // A space for the T and a missing Z are accepted.
  EXPECT_TRUE(Clock::parse("2026-03-04 05:06:07"));
  // Among these are a day and a month that do not exist, hour 24, an offset other than Z, a sign
  // in the year and a one-digit second.
  for (const char* bad : {"", "2026-02-30T00:00:00Z", "2026-13-01T00:00:00Z", "2026-01-01T24:00:00Z", "yesterday",
                          "2026-01-01T00:00:00+01:00", "+026-01-01T00:00:00Z", "2026-01-01T00:00:0Z"}) {
    EXPECT_FALSE(Clock::parse(bad)) << bad;
  }
}

TEST(Clock, OverriddenClockStandsStillAndMovesByHours) {
  Clock clock;
  clock.set(*Clock::parse("2026-01-01T00:00:00Z"));
  auto start = clock.now();
  EXPECT_EQ(clock.now(), start);
  clock.advanceHours(24);
  EXPECT_EQ(Clock::toText(clock.now()), "2026-01-02T00:00:00Z");
  clock.advanceHours(0.5);
  EXPECT_DOUBLE_EQ(Clock::hoursBetween(start, clock.now()), 24.5);
  // Second argument minus the first, so going back in time is negative.
  EXPECT_DOUBLE_EQ(Clock::hoursBetween(clock.now(), start), -24.5);
  // Far beyond a lifetime the milliseconds would overflow: refused, the time left alone.
  for (double hours : {1e300, -1e7, double(INFINITY), std::nan("")}) EXPECT_FALSE(clock.advanceHours(hours)) << hours;
  EXPECT_DOUBLE_EQ(Clock::hoursBetween(start, clock.now()), 24.5);
  // The largest step is itself allowed, and a negative one moves the clock back.
  EXPECT_TRUE(clock.advanceHours(-Clock::kMostHours));
}

}  // namespace
}  // namespace bs
