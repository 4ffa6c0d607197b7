/*
 * Measures what a drawing canvas and its vector shapes produce, by covered area, single pixels and
 * distances. Shapes are given in design units, where a square of 100 by 100 is centred in the
 * picture and fills its shorter side. Fills build up on the canvas in call order, and image()
 * returns the result as four bytes a pixel, alpha last. The later test of distances skips the
 * canvas and asks the shapes directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/render/artkit/IconCanvas.h"

namespace bs {
namespace {

constexpr double kPi = std::numbers::pi;
using S = VectorShape;

// Area covered, in pixels, counting partly covered edge pixels by their share.
double coveredArea(const Image& image) {
  double sum = 0;
  // Alpha is every fourth byte, starting at index 3. An alpha of 128 adds about half a pixel.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) sum += image.pixels[i] / 255.0;
  return sum;
}

// At 100 by 100 a design unit is one pixel, so the result can be held against plain geometry.
// Opaque white makes alpha equal to coverage. The shape must lie within 0 to 100, or the clipped
// part is not counted.
double areaOf(const S& shape) {
  IconCanvas canvas(100, 100);
  canvas.fill(shape, Color{1, 1, 1});
  return coveredArea(canvas.image());
}

TEST(IconCanvas, ShapesCoverTheirAreaWithSoftEdges) {
  const std::vector<Vector2> lShape = {{10, 10}, {70, 10}, {70, 30}, {30, 30}, {30, 90}, {10, 90}};
  // The same outline in the other direction must not turn inside out or cancel.
  std::vector<Vector2> reversed(lShape.rbegin(), lShape.rend());
  struct Case {
    const char* name;
    S shape;
    double area;
  };
  // Expected areas come from formulas. The ring of radius 30 and width 6 runs from 27 to 33. Lines
  // and arcs have round ends: a width of 10 adds a circle of radius 5, or 25 pi. A corner radius r
  // removes (4 - pi) r² in total. The union is 1600 + 1600 - 400, and growing a square of 40 by 5
  // gives 50 with rounded corners.
  const Case cases[] = {
      {"circle", S::circle({50, 50}, 20), kPi * 400},
      {"ellipse", S::ellipse({50, 50}, {30, 12}, 30), kPi * 360},
      {"ring", S::ring({50, 50}, 30, 6), kPi * (33 * 33 - 27 * 27)},
      {"rounded rectangle", S::rectangle({20, 30}, {80, 70}, 8), 60 * 40 - (4 - kPi) * 64},
      {"concave polygon", S::polygon(lShape), 60 * 20 + 20 * 60},
      {"same polygon wound the other way", S::polygon(reversed), 60 * 20 + 20 * 60},
      {"line", S::line({20, 50}, {80, 50}, 10), 60 * 10 + kPi * 25},
      {"half arc", S::arc({50, 50}, 30, 0, 180, 4), kPi * 30 * 4 + kPi * 4},
      {"arc wrapping past zero", S::arc({50, 50}, 30, 270, 90, 4), kPi * 30 * 4 + kPi * 4},
      {"union of overlapping squares", S::rectangle({10, 10}, {50, 50}) | S::rectangle({30, 30}, {70, 70}),
       2800},
      {"square with a hole", S::rectangle({10, 10}, {90, 90}) - S::circle({50, 50}, 20), 6400 - kPi * 400},
      {"overlap of two squares", S::rectangle({10, 10}, {50, 50}) & S::rectangle({30, 30}, {70, 70}), 400},
      {"grown square", S::rectangle({30, 30}, {70, 70}).grown(5), 50 * 50 - (4 - kPi) * 25},
      {"turned square", S::rectangle({30, 30}, {70, 70}).rotated({50, 50}, 45), 1600},
      {"doubled circle", S::circle({50, 50}, 10).scaled({50, 50}, 2), kPi * 400},
      {"mirrored triangle", S::polygon({{10, 10}, {40, 10}, {10, 70}}).mirrored(50), 900},
  };
  // One percent of the area, so the overlap of 400 may be off by 4 pixels.
  for (const Case& c : cases) EXPECT_NEAR(areaOf(c.shape), c.area, c.area * 0.01) << c.name;

  IconCanvas canvas(100, 100);
  // Fractions in the centre and radius make the edge cut pixels unevenly. The outline is about 127
  // units long, so over 60 partly covered pixels is a modest demand.
  canvas.fill(S::circle({50.3f, 50.6f}, 20.2f), Color{1, 1, 1});
  Image image = canvas.image();
  int partial = 0;
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    partial += image.pixels[i] > 0 && image.pixels[i] < 255;
  EXPECT_GT(partial, 60) << "edges are not anti-aliased";
}

TEST(IconCanvas, BlendsOverWhatIsThereAndKeepsAlphaStraight) {
  IconCanvas canvas(4, 4);
  // The rectangle spans the whole design square and so fills the 4 by 4 picture.
  canvas.fill(S::rectangle({0, 0}, {100, 100}), Color{1, 0, 0, 0.5f});
  Image half = canvas.image();
  // Red stays at 255 although alpha is half: the colour is not multiplied by alpha.
  EXPECT_EQ(half.at(1, 1)[0], 255);
  EXPECT_EQ(half.at(1, 1)[2], 0);
  EXPECT_EQ(half.at(1, 1)[3], 128);
  // The new blue counts 0.5 and the old red 0.5 * 0.5 = 0.25. Divided by the total alpha of 0.75,
  // that gives the shares of two thirds and one third.
  canvas.fill(S::rectangle({0, 0}, {100, 100}), Color{0, 0, 1, 0.5f});
  Image blended = canvas.image();
  const std::uint8_t* both = blended.at(1, 1);
  EXPECT_EQ(both[3], 191);  // 0.5 + 0.5 * 0.5
  EXPECT_EQ(both[0], 85);   // a third red
  EXPECT_EQ(both[2], 170);  // two thirds blue
  canvas.fill(S::rectangle({0, 0}, {100, 100}), Color{0, 1, 0}, 1.0f);
  EXPECT_EQ(canvas.image().at(2, 2)[1], 255);
  EXPECT_EQ(canvas.image().at(2, 2)[3], 255);
}

TEST(IconCanvas, CentresTheDesignSquareInAnyShapeOfPicture) {
  // The height of 100 pixels sets the scale at one pixel a unit. The 100 spare units of width are
  // split evenly, 50 on each side, so design x = 50 lands on column 100.
  IconCanvas wide(200, 100);
  EXPECT_FLOAT_EQ(wide.left(), -50);
  EXPECT_FLOAT_EQ(wide.right(), 150);
  EXPECT_FLOAT_EQ(wide.top(), 0);
  EXPECT_FLOAT_EQ(wide.bottom(), 100);
  wide.fill(S::circle({50, 50}, 4), Color{1, 1, 1});
  Image image = wide.image();
  EXPECT_EQ(image.width, 200);
  EXPECT_EQ(image.height, 100);
  EXPECT_EQ(image.at(100, 50)[3], 255);
  EXPECT_EQ(image.at(50, 50)[3], 0);

  IconCanvas tall(30, 60);  // 0.3 pixels a unit
  EXPECT_FLOAT_EQ(tall.pixel(), 100.0f / 30.0f);
  EXPECT_FLOAT_EQ(tall.top(), -50);
  tall.fill(S::rectangle({0, 0}, {100, 100}), Color{1, 1, 1});
  // The square begins 50 units down, at 50 * 0.3 = row 15, and is 30 rows high, so 15 and 44 are
  // its first and last rows.
  EXPECT_EQ(tall.image().at(15, 14)[3], 0);
  EXPECT_EQ(tall.image().at(15, 15)[3], 255);
  EXPECT_EQ(tall.image().at(15, 44)[3], 255);
  EXPECT_EQ(tall.image().at(15, 45)[3], 0);
}

TEST(IconCanvas, GradientRunsFromStartToEnd) {
  IconCanvas canvas(100, 100);
  canvas.fill(S::rectangle({0, 0}, {100, 100}), Paint(Color{1, 0, 0}, Color{0, 0, 1}, {20, 0}, {80, 0}));
  Image image = canvas.image();
  EXPECT_EQ(image.at(5, 50)[0], 255);   // before the start: the first colour
  EXPECT_EQ(image.at(95, 50)[2], 255);  // past the end: the second
  // The pixel's centre is at 50.5, which is (50.5 - 20) / 60 = 0.508 of the way, slightly more
  // blue than red.
  EXPECT_NEAR(image.at(50, 50)[0], 126, 3);
  EXPECT_NEAR(image.at(50, 50)[2], 129, 3);
  EXPECT_EQ(image.at(50, 10)[0], image.at(50, 90)[0]) << "a horizontal blend varies along x only";
}

TEST(IconCanvas, ShapesOffThePictureAreClippedSafely) {
  IconCanvas canvas(16, 16);
  // This circle and the two degenerate polygons must add nothing, while the huge circle covers
  // every pixel at half alpha. Any stray paint would therefore lift some alpha above 128.
  canvas.fill(S::circle({-500, -500}, 30), Color{1, 1, 1});
  canvas.fill(S::circle({50, 50}, 1e6f), Color{1, 1, 1, 0.5f});
  canvas.fill(S::polygon({}), Color{1, 1, 1});
  canvas.fill(S::polygon({{1, 1}, {2, 2}}), Color{1, 1, 1});
  Image image = canvas.image();
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) EXPECT_EQ(image.pixels[i], 128);
}

// Distances are negative inside a shape and positive outside.
TEST(VectorShape, DistancesAreSignedAndTrueNearTheOutline) {
  struct Case {
    const char* name;
    S shape;
    Vector2 point;
    float distance;
  };
  // The rounded corner is centred on (8, 8), so (11, 11) is the root of 18 away, less the radius
  // of 2. The notch point is nearest the edge from (5, 2) to (10, 10), at 15 / sqrt(89), about
  // 1.59. Past the arc's end at (10, 0), the distance is 3 less half the width, 2. With y running
  // down, a positive turn takes (10, 0) to (0, 10).
  const Case cases[] = {
      {"outside a circle", S::circle({0, 0}, 10), {13, 0}, 3},
      {"inside a circle", S::circle({0, 0}, 10), {0, 4}, -6},
      {"beside a rounded corner", S::rectangle({0, 0}, {10, 10}, 2), {11, 11}, std::sqrt(18.0f) - 2},
      {"in a concave notch",
       S::polygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}),
       {5, 5},
       15 / std::sqrt(89.0f)},
      {"inside a concave arm", S::polygon({{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}), {1, 3}, -1},
      {"on an arc's middle", S::arc({0, 0}, 10, 0, 90, 2), {7.0710678f, 7.0710678f}, -1},
      {"past an arc's end", S::arc({0, 0}, 10, 0, 90, 2), {10, -3}, 2},
      {"on an ellipse", S::ellipse({0, 0}, {10, 5}), {0, 5}, 0},
      {"turned rectangle", S::rectangle({-5, -1}, {5, 1}).rotated({0, 0}, 90), {0, 6}, 1},
      {"clockwise turn", S::line({0, 0}, {10, 0}, 0.1f).rotated({0, 0}, 90), {0, 10}, -0.05f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.shape.distance(c.point), c.distance, 0.02f) << c.name;
  // The box holds the shape.
  S turned = S::rectangle({-5, -1}, {5, 1}).rotated({0, 0}, 30);
  // The corner (-5, 1) turned by 30 degrees, 0.5236 radians, has x = -4.33 - 0.5 = -4.83. The box
  // may reach further left but not stop short of it.
  EXPECT_LE(turned.min().x, -5 * std::cos(0.5236f) - std::sin(0.5236f) + 1e-3f);
}

}  // namespace
}  // namespace bs
