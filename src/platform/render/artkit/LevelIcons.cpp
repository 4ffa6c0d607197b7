/*
 * Draws the two level buttons on a shared medallion. Each picture paints the medallion first and
 * then its own emblem over it, a ship on the sea or a star in a wreath, so the order of calls
 * decides what covers what.
 */
#include "platform/render/artkit/LevelIcons.h"

#include <cmath>

#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

constexpr Vector2 kCenter{50, 50};

// The round medallion both pictures share, with a rim of the given metal.
void medallion(IconCanvas& canvas, Color face, Color rim) {
  S disc = S::circle(kCenter, 44);
  IconStyle::shadow(canvas, disc);
  canvas.fillOutlined(disc, IconStyle::shade(disc, rim, 0.3f), IconStyle::kInk, 3.0f);
  S inner = S::circle(kCenter, 36);
  // The face covers the disc out to radius 36, which leaves the metal showing as a rim between 36
  // and 44; the gleam at radius 40 runs along its middle.
  canvas.fillOutlined(inner, IconStyle::shade(inner, face, 0.25f), IconStyle::darker(rim, 0.4f), 2.0f);
  IconStyle::gleam(canvas, S::arc(kCenter, 40, 200, 250, 2.2f), 0.7f);
}

}  // namespace

void LevelIcons::open(IconCanvas& canvas) {
  medallion(canvas, Palette::navyBlue, Palette::brass);
  // Radius 35 stops the water at the inner edge of the face's 2 unit outline, so it does not paint
  // over the line.
  S sea = S::circle(kCenter, 35) & S::rectangle({0, 66}, {100, 100});
  canvas.fill(sea, Color{0.2f, 0.45f, 0.7f});
  S hull = S::polygon({{26, 62}, {74, 62}, {66, 72}, {34, 72}});
  IconStyle::draw(canvas, hull, Palette::wood, 2.0f);
  canvas.fill(S::line({50, 62}, {50, 22}, 2.2f) | S::line({36, 62}, {36, 32}, 1.8f), Palette::darkWood);
  S mainSail = S::polygon({{52, 26}, {66, 30}, {66, 56}, {52, 58}});
  S foreSail = S::polygon({{38, 34}, {48, 37}, {48, 56}, {38, 57}});
  canvas.fillOutlined(mainSail | foreSail, IconStyle::shade(mainSail, Palette::sailWhite, 0.2f), IconStyle::kInk, 1.8f);
  canvas.fillOutlined(S::polygon({{50, 18}, {60, 20}, {50, 23}}), Palette::flagRed, IconStyle::kInk, 1.0f);
}

void LevelIcons::won(IconCanvas& canvas) {
  medallion(canvas, Color{0.72f, 0.16f, 0.14f}, Palette::gold);
  // A wreath of leaves up both sides, open at the top.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      float degrees = 50.0f + 24.0f * static_cast<float>(i);
      float angle = degrees * 0.017453292f;
      // Angles run from the top, 50 to 170 degrees, and side mirrors them. The first leaf on the
      // right is at 50 + 28 * 0.77 = 71.4 across and 50 - 28 * 0.64 = 32 down.
      Vector2 at{50 + static_cast<float>(side) * 28.0f * std::sin(angle), 50 - 28.0f * std::cos(angle)};
      // Turning each leaf by its own angle keeps it pointing outward from the centre.
      float tilt = static_cast<float>(side) * degrees;
      S leaf = S::ellipse(at, {3.4f, 7.5f}, tilt);
      canvas.fillOutlined(leaf, Palette::darkGrass, IconStyle::kInk, 1.2f);
    }
  }
  S star = S::star(kCenter, 5, 19, 8);
  IconStyle::shadow(canvas, star, {1.5f, 2.0f});
  canvas.fillOutlined(star, IconStyle::shade(star, Palette::gold, 0.3f), IconStyle::kInk, 2.0f);
  IconStyle::gleam(canvas, S::line({46, 40}, {50, 34}, 1.6f), 0.8f);
}

}  // namespace bs
