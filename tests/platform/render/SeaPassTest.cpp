#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SeaPass.h"

namespace bs {
namespace {

// The sea's size comes from the scene file: any float it holds gives a grid in range.
TEST(SeaPass, AnySeaSizeGivesAGridOfSixteenTo160Cells) {
  const std::pair<float, int> cases[] = {{10.0f, 16}, {1200.0f, 150}, {20000.0f, 160}, {3.4e38f, 160},
                                         {-3.4e38f, 16}, {INFINITY, 16}, {NAN, 16}};
  for (auto [size, cells] : cases) EXPECT_EQ(SeaPass::gridCells(size), cells) << size;
}

}  // namespace
}  // namespace bs
