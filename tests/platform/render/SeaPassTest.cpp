#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SeaPass.h"

namespace bs {
namespace {

// The sea's size comes from the scene file: any float it holds gives a grid that is fine
// under the camera, grows outward without folding back, and still reaches the whole sea.
TEST(SeaPass, TheGridSpreadsOverAnySeaFineInTheMiddle) {
  const float sizes[] = {10.0f, 1200.0f, 1600.0f, 20000.0f, 3.4e38f, -3.4e38f, INFINITY, NAN};
  for (float size : sizes) {
    SeaPass::GridSpread spread = SeaPass::gridSpread(size);
    ASSERT_TRUE(std::isfinite(spread.reach) && spread.reach >= 10.0f) << size;
    EXPECT_LE(spread.nearCell, SeaPass::kNearCell * 1.001f) << size;
    EXPECT_GT(spread.nearCell, 0.0f) << size;
    EXPECT_FLOAT_EQ(spread.offset(1.0f), spread.reach) << size;
    EXPECT_FLOAT_EQ(spread.offset(-1.0f), -spread.reach) << size;
    float last = spread.offset(-1.0f);
    float lastCell = 0.0f;
    for (int i = 1; i <= SeaPass::kGridCells / 2; ++i) {
      // From the middle out: every cell at least as wide as the one before.
      float t = static_cast<float>(i) / (SeaPass::kGridCells / 2);
      float cell = spread.offset(t) - spread.offset(t - 2.0f / SeaPass::kGridCells);
      EXPECT_GE(cell, lastCell * 0.999f) << size << " cell " << i;
      lastCell = cell;
    }
    for (int i = 1; i <= SeaPass::kGridCells; ++i) {
      float at = spread.offset(-1.0f + 2.0f * static_cast<float>(i) / SeaPass::kGridCells);
      EXPECT_GT(at, last) << size << " vertex " << i;
      last = at;
    }
  }
  // Level 1's sea: about six units a cell under the camera.
  EXPECT_NEAR(SeaPass::gridSpread(1600.0f).nearCell, 6.0f, 0.01f);
}

TEST(SeaPass, TheGridFollowsTheCameraInWholeCells) {
  struct Case {
    Vector3 camera;
    float nearCell;
    Vector3 origin;
  };
  const Case cases[] = {
      {{-40.0f, 24.0f, -170.0f}, 6.0f, {-42.0f, 0.0f, -168.0f}},
      {{2.9f, 5.0f, 3.1f}, 6.0f, {0.0f, 0.0f, 6.0f}},
      {{NAN, 0.0f, 5.0f}, 6.0f, {0.0f, 0.0f, 0.0f}},
      {{5.0f, 0.0f, 5.0f}, 0.0f, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    Vector3 origin = SeaPass::gridOrigin(c.camera, c.nearCell);
    EXPECT_FLOAT_EQ(origin.x, c.origin.x);
    EXPECT_FLOAT_EQ(origin.y, c.origin.y);
    EXPECT_FLOAT_EQ(origin.z, c.origin.z);
  }
}

}  // namespace
}  // namespace bs
