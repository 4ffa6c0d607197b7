/*
 * Draws nine item icons by combining vector shapes in design units, laid out around x = 50, and
 * painting them on the given canvas. Every icon puts down its shadow first and then its parts from
 * back to front, so the order of the calls decides what hides what. Parts joined with | before
 * drawing share one outline, while parts drawn one by one keep an ink line between them. Nothing
 * is kept between calls.
 */
#include "platform/render/artkit/WreckItemIcons.h"

#include <cmath>
#include <vector>

#include "platform/core/MathConstants.h"
#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

void ball(IconCanvas& canvas, Vector2 center, float radius) {
  S shape = S::circle(center, radius);
  // The gradient's two points lie 0.7 of the radius out on both axes, which is 0.99 along the
  // diagonal, so the shading spans the ball from its upper left rim to its lower right.
  canvas.fillOutlined(shape,
                      Paint(Color{0.40f, 0.42f, 0.46f}, Palette::blackIron,
                            center - Vector2{radius, radius} * 0.7f, center + Vector2{radius, radius} * 0.7f),
                      IconStyle::kInk, 2.4f);
  IconStyle::gleam(canvas, S::circle(center + Vector2{-radius * 0.35f, -radius * 0.38f}, radius * 0.22f),
                   0.6f);
}

// Outline of a bell from its crown to its lip, mirrored about x = 50.
std::vector<Vector2> bellOutline() {
  std::vector<Vector2> right;
  const int steps = 10;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    float y = 22.0f + 56.0f * t;
    // The half width grows from 12 at the crown to 34 at the lip. The sine swells the shoulder
    // early and the cube flares the lip late: at t = 0.5 they add about 5.7 and 1.75.
    float half = 12.0f + 8.0f * std::sin(t * kPi * 0.5f) + 14.0f * t * t * t;
    right.push_back({50 + half, y});
  }
  std::vector<Vector2> all(right.begin(), right.end());
  // Walks the left side from the bottom up, so the points run round the outline without crossing.
  for (auto it = right.rbegin(); it != right.rend(); ++it) all.push_back({100 - it->x, it->y});
  return all;
}

}  // namespace

void WreckItemIcons::ammunition(IconCanvas& canvas) {
  const float r = 13.0f;
  IconStyle::shadow(canvas, S::rectangle({14, 56}, {86, 88}, 14));
  const float rowY[] = {75, 53, 31};
  for (int row = 0; row < 3; ++row) {
    int count = 3 - row;
    for (int i = 0; i < count; ++i) {
      // Centres each row on 50 with balls 26.52 apart, so the bottom row stands at 23.48, 50 and
      // 76.52. Rows are only 22 apart, which lets a ball sit in the gap below it; drawing upward
      // puts its outline over the lower ones.
      float x = 50.0f + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 2.0f * r * 1.02f;
      ball(canvas, {x, rowY[row]}, r);
    }
  }
}

void WreckItemIcons::anchor(IconCanvas& canvas) {
  const Color metal{0.36f, 0.42f, 0.50f};
  S ring = S::ring({50, 17}, 7, 4.2f);
  S shank = S::rectangle({46, 23}, {54, 80}, 2);
  S stock = S::rectangle({30, 29}, {70, 36}, 3.5f);
  S arms = S::arc({50, 52}, 30, 25, 155, 7.5f);
  // The ends of the arc above, worked out from the same centre, radius 30 and 25 degrees; change
  // them together or the flukes come off the arms. The left tip is at about (22.8, 64.7).
  Vector2 leftTip{50 - 30 * std::cos(25 * kRadiansPerDegree), 52 + 30 * std::sin(25 * kRadiansPerDegree)};
  Vector2 rightTip{100 - leftTip.x, leftTip.y};
  S flukes = S::polygon({leftTip + Vector2{-7, 4}, leftTip + Vector2{2, -12}, leftTip + Vector2{7, 2}}) |
             S::polygon({rightTip + Vector2{7, 4}, rightTip + Vector2{-2, -12}, rightTip + Vector2{-7, 2}});
  S crown = S::circle({50, 82}, 6);
  // One union, so no ink lines cross the anchor where its parts overlap.
  S whole = ring | shank | stock | arms | flukes | crown;
  IconStyle::shadow(canvas, whole);
  IconStyle::draw(canvas, whole, metal);
  IconStyle::gleam(canvas, S::line({48, 30}, {48, 70}, 1.6f), 0.45f);
}

void WreckItemIcons::bell(IconCanvas& canvas) {
  S hanger = S::ring({50, 14}, 6, 4);
  S body = S::polygon(bellOutline());
  S lip = S::rectangle({20, 76}, {80, 84}, 4);
  S clapper = S::circle({50, 88}, 6);
  IconStyle::shadow(canvas, body | lip | clapper);
  // Hanger and clapper go first, so that body and lip cover their inner ends; the clapper shows
  // only below the lip.
  IconStyle::draw(canvas, hanger, Palette::iron);
  IconStyle::draw(canvas, clapper, Palette::iron);
  IconStyle::draw(canvas, body, Palette::brass);
  IconStyle::draw(canvas, lip, IconStyle::darker(Palette::brass, 0.1f));
  canvas.fill(S::rectangle({30, 58}, {70, 61}), IconStyle::darker(Palette::brass, 0.3f));
  IconStyle::gleam(canvas, S::polyline({{40, 28}, {36, 44}, {34, 66}}, 3.0f), 0.5f);
}

void WreckItemIcons::bottle(IconCanvas& canvas) {
  // The parts are laid out level and then turned about this shared pivot by the same angle, which
  // keeps them aligned. The negative tilt lifts the right end, where the cork is.
  const Vector2 pivot{50, 52};
  const float tilt = -35.0f;
  S body = S::rectangle({22, 38}, {72, 66}, 12).rotated(pivot, tilt);
  S neck = S::rectangle({68, 45}, {86, 59}, 4).rotated(pivot, tilt);
  S cork = S::rectangle({84, 46}, {93, 58}, 2).rotated(pivot, tilt);
  IconStyle::shadow(canvas, body | neck | cork);
  IconStyle::draw(canvas, cork, Palette::lightWood);
  Color glass{0.35f, 0.62f, 0.45f, 0.55f};
  // Translucent, so what is drawn before it shows through; the label and its band come after and
  // lie on top.
  canvas.fillOutlined(body | neck, glass, IconStyle::kInk, IconStyle::kOutline);
  S paper = S::rectangle({30, 45}, {62, 59}, 5).rotated(pivot, tilt);
  IconStyle::draw(canvas, paper, Palette::plaster, 1.8f);
  canvas.fill(S::rectangle({44, 44}, {48, 60}).rotated(pivot, tilt), Palette::flagRed);
  IconStyle::gleam(canvas, S::line({30, 43}, {62, 43}, 2.4f).rotated(pivot, tilt), 0.6f);
}

void WreckItemIcons::lantern(IconCanvas& canvas) {
  // From 180 to 360 degrees is the upper half, as y grows downward. Its ends, at x = 40 and 60,
  // meet the top corners of the cap.
  S handle = S::arc({50, 20}, 10, 180, 360, 3.5f);
  S cap = S::polygon({{32, 30}, {68, 30}, {60, 20}, {40, 20}});
  S glassShape = S::rectangle({34, 30}, {66, 76}, 4);
  S base = S::rectangle({28, 76}, {72, 86}, 3);
  IconStyle::shadow(canvas, glassShape | base | cap);
  IconStyle::draw(canvas, handle, Palette::iron);
  canvas.fillOutlined(glassShape, Paint(Color{1.0f, 0.95f, 0.6f}, Palette::ember, {50, 36}, {50, 76}),
                      IconStyle::kInk, IconStyle::kOutline);
  canvas.fill(S::ellipse({50, 56}, {7, 11}), Color{1, 1, 0.85f, 0.9f});
  // The bars come after the flame to stand in front of it, and before cap and base, which hide
  // their round ends.
  for (float x : {42.0f, 50.0f, 58.0f}) canvas.fill(S::line({x, 31}, {x, 75}, 2.2f), IconStyle::kInk);
  IconStyle::draw(canvas, cap, Palette::iron);
  IconStyle::draw(canvas, base, Palette::iron);
}

void WreckItemIcons::sail(IconCanvas& canvas) {
  S mast = S::rectangle({47, 8}, {53, 94}, 2);
  S yard = S::rectangle({18, 22}, {82, 27}, 2.5f);
  std::vector<Vector2> cloth;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {  // bellied sides, straight top and foot
    float t = static_cast<float>(i) / steps;
    // The left edge starts at x = 22, bulges to 13 half way down and ends at 24; the second loop
    // mirrors it from the foot upward to close the outline.
    cloth.push_back({22 - 10 * std::sin(t * kPi) + 2 * t, 26 + 52 * t});
  }
  for (int i = steps; i >= 0; --i) {
    float t = static_cast<float>(i) / steps;
    cloth.push_back({78 + 10 * std::sin(t * kPi) - 2 * t, 26 + 52 * t});
  }
  S sheet = S::polygon(cloth);
  IconStyle::shadow(canvas, sheet | mast);
  IconStyle::draw(canvas, mast, Palette::darkWood);
  IconStyle::draw(canvas, sheet, Palette::sailWhite);
  canvas.fill(S::arc({50, 12}, 50, 60, 120, 1.6f), Color{0, 0, 0, 0.25f});
  canvas.fill(S::arc({50, 0}, 64, 62, 118, 1.6f), Color{0, 0, 0, 0.25f});
  // Drawn after the cloth to cover its top edge at y = 26.
  IconStyle::draw(canvas, yard, Palette::darkWood);
  S pennant = S::polygon({{53, 6}, {74, 10}, {53, 14}});
  IconStyle::draw(canvas, pennant, Palette::flagRed, 2.0f);
}

void WreckItemIcons::scroll(IconCanvas& canvas) {
  const Color parchment{0.93f, 0.85f, 0.64f};
  S sheet = S::rectangle({24, 20}, {76, 80});
  S top = S::rectangle({16, 12}, {84, 26}, 7);
  S foot = S::rectangle({16, 74}, {84, 88}, 7);
  IconStyle::shadow(canvas, sheet | top | foot);
  IconStyle::draw(canvas, sheet, parchment);
  for (int i = 0; i < 5; ++i) {
    float y = 34.0f + 8.0f * static_cast<float>(i);
    // The last line stops short to leave room for the seal, whose tips reach left to about x = 56.
    float end = i == 4 ? 52.0f : 68.0f;
    canvas.fill(S::line({32, y}, {end, y}, 2.2f), Color{0.35f, 0.25f, 0.18f, 0.75f});
  }
  // Both rolls follow the sheet to hide its ends, and take their highlight position from their own
  // box.
  for (const S& roll : {top, foot}) {
    IconStyle::draw(canvas, roll, IconStyle::darker(parchment, 0.08f));
    canvas.fill(
        S::line({roll.min().x + 6, roll.min().y + 4.5f}, {roll.max().x - 6, roll.min().y + 4.5f}, 1.6f),
        Color{1, 1, 1, 0.5f});
  }
  S seal = S::star({64, 68}, 9, 8, 6.5f);
  IconStyle::draw(canvas, seal, Palette::flagRed, 2.0f);
}

void WreckItemIcons::telescope(IconCanvas& canvas) {
  const Vector2 pivot{50, 50};
  const float tilt = -32.0f;
  // The four sections grow from 12 to 30 units thick, and each overlaps the next by 2, so the one
  // drawn later covers the joint. All are laid out level and turned about the shared pivot.
  S eyepiece = S::rectangle({10, 44}, {30, 56}, 2).rotated(pivot, tilt);
  S middle = S::rectangle({28, 41}, {56, 59}, 2).rotated(pivot, tilt);
  S barrel = S::rectangle({54, 37}, {84, 63}, 3).rotated(pivot, tilt);
  S lens = S::rectangle({82, 35}, {90, 65}, 2).rotated(pivot, tilt);
  IconStyle::shadow(canvas, eyepiece | middle | barrel | lens);
  IconStyle::draw(canvas, eyepiece, Palette::brass);
  IconStyle::draw(canvas, middle, Palette::brass);
  IconStyle::draw(canvas, barrel, Palette::darkWood);
  IconStyle::draw(canvas, lens, Palette::brass);
  canvas.fill(S::rectangle({62, 37}, {66, 63}).rotated(pivot, tilt), Palette::brass);
  IconStyle::gleam(canvas, S::line({14, 46}, {82, 41}, 1.8f).rotated(pivot, tilt), 0.4f);
}

void WreckItemIcons::wheel(IconCanvas& canvas) {
  const Vector2 c{50, 50};
  // A circle of radius 0 has no inside, so it serves as an empty start for the unions in the loop.
  S spokes = S::circle(c, 0);
  S handles = S::circle(c, 0);
  for (int i = 0; i < 8; ++i) {
    float angle = 2.0f * kPi * static_cast<float>(i) / 8.0f;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    spokes = spokes | S::line(c, c + dir * 36, 5);
    // Starts where the spoke ends; the round cap adds 4 units, so a handle reaches 50 from the
    // centre.
    handles = handles | S::line(c + dir * 36, c + dir * 46, 8);
  }
  S rim = S::ring(c, 30, 8);
  S hub = S::circle(c, 10);
  S whole = spokes | handles | rim | hub;
  IconStyle::shadow(canvas, whole);
  canvas.fillOutlined(whole, IconStyle::shade(whole, Palette::wood, 0.2f), IconStyle::kInk,
                      IconStyle::kOutline);
  // Painted over the finished wheel, since the fill above would cover both this groove and the
  // brass hub.
  canvas.fill(S::ring(c, 30, 2.0f), IconStyle::darker(Palette::wood, 0.25f));
  canvas.fillOutlined(S::circle(c, 5), Palette::brass, IconStyle::kInk, 1.6f);
}

}  // namespace bs
