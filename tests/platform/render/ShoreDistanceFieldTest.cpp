#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ShoreDistanceField.h"

namespace bs {
namespace {

using Triangle = ShoreDistanceField::Triangle;

// A flat square of ground at height y, centred on (x, z), as two triangles.
void square(std::vector<Triangle>& out, float x, float z, float half, float y) {
  Vector3 a{x - half, y, z - half}, b{x - half, y, z + half}, c{x + half, y, z + half}, d{x + half, y, z - half};
  out.push_back({a, b, c});
  out.push_back({a, c, d});
}

ShoreDistanceField::Settings settings() {
  ShoreDistanceField::Settings s;
  s.center = {0, 0};
  s.size = 100;
  s.resolution = 100;  // one unit a cell
  s.waterLevel = 0;
  s.shoalDepth = 1;
  return s;
}

TEST(ShoreDistanceField, DistancesGrowAwayFromTheShoreAndGoNegativeInland) {
  std::vector<Triangle> ground;
  square(ground, 0, 0, 10, 2.0f);  // an island from -10 to 10
  ShoreDistanceField field = ShoreDistanceField::bake(ground, settings());
  ASSERT_TRUE(field.hasShore());
  struct Case {
    float x, z, expected;
  };
  const Case cases[] = {
      {15.5f, 0.5f, 5.5f},    // east of the coast
      {0.5f, -30.5f, 20.5f},  // south
      {10.5f, 0.5f, 0.5f},    // just off the edge
      {9.5f, 0.5f, -0.5f},    // just inside
      {0.5f, 0.5f, -9.5f},    // middle of the island
  };
  for (const Case& c : cases) EXPECT_NEAR(field.at(c.x, c.z), c.expected, 0.75f) << c.x << ", " << c.z;
  // Diagonally off a corner the distance is Euclidean, not along the grid.
  EXPECT_NEAR(field.at(20.5f, 20.5f), 14.85f, 1.0f);
  EXPECT_GE(field.at(200, 0), ShoreDistanceField::kFar);  // outside the square
}

TEST(ShoreDistanceField, GroundDeeperThanAShoalIsOpenSea) {
  std::vector<Triangle> ground;
  square(ground, -20, 0, 5, -0.5f);  // a shoal just under the surface counts
  square(ground, 20, 0, 5, -3.0f);   // the sea floor does not
  ShoreDistanceField field = ShoreDistanceField::bake(ground, settings());
  EXPECT_LT(field.at(-20.5f, 0.5f), 0.0f);
  EXPECT_NEAR(field.at(20.5f, 0.5f), 35.5f, 0.75f);  // measured from the shoal's edge at x = -15
}

TEST(ShoreDistanceField, SlopedGroundTakesItsHeightWhereTheCellIs) {
  // A beach running down from 2 above the water at x = -10 to 8 below at x = 10: the shore
  // (1 below the surface counts) ends where the slope reaches -1, at x = -4.
  std::vector<Triangle> ground;
  Vector3 a{-10, 2, -10}, b{-10, 2, 10}, c{10, -8, 10}, d{10, -8, -10};
  ground.push_back({a, b, c});
  ground.push_back({a, c, d});
  ShoreDistanceField field = ShoreDistanceField::bake(ground, settings());
  EXPECT_NEAR(field.at(6.5f, 0.5f), 10.5f, 0.75f);
  EXPECT_NEAR(field.at(0.5f, 0.5f), 4.5f, 0.75f);
  EXPECT_LT(field.at(-5.5f, 0.5f), 0.0f);
}

TEST(ShoreDistanceField, WithoutGroundEverythingIsFar) {
  ShoreDistanceField field = ShoreDistanceField::bake({}, settings());
  EXPECT_FALSE(field.hasShore());
  EXPECT_GE(field.at(0, 0), ShoreDistanceField::kFar);
  // Triangles seen edge-on from above (a wall) mark nothing.
  std::vector<Triangle> wall{{{0, -5, 0}, {0, 5, 0}, {0, 5, 10}}};
  EXPECT_FALSE(ShoreDistanceField::bake(wall, settings()).hasShore());
}

// A scene may put ground and ships anywhere a float reaches: far points are simply off the
// field, never an integer overflow.
TEST(ShoreDistanceField, PointsAsFarAsAFloatGoAreOffTheField) {
  std::vector<Triangle> ground;
  square(ground, 0, 0, 10, 2.0f);
  square(ground, 3e38f, -3e38f, 1e37f, 2.0f);
  ShoreDistanceField field = ShoreDistanceField::bake(ground, settings());
  ASSERT_TRUE(field.hasShore());
  for (float far : {3.4e38f, -3.4e38f, 1e10f}) {
    EXPECT_GE(field.at(far, 0), ShoreDistanceField::kFar) << far;
    EXPECT_GE(field.at(0, far), ShoreDistanceField::kFar) << far;
  }
  EXPECT_LT(field.at(0.5f, 0.5f), 0);
}

}  // namespace
}  // namespace bs
