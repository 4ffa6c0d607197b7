/*
 * Draws the flags, order buttons, compass, bars, panels and status signs as layered vector shapes,
 * later ones on top, with y growing downward. The order buttons share one recipe: roundButton()
 * lays the coloured face, then glyph() puts a pale sign on it. Most pictures use fixed coordinates
 * in a 100-unit square, while the health bar, panel and button take their size from the canvas's
 * own edges. The health bar's frame and fill are separate pictures that fit only because both use
 * the same box and border sums.
 */
#include "platform/render/artkit/ControlIcons.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

// Blue marks the helm orders (ahead, stop and the turns), red the gun orders (fire and elevation).
const Color kHelmBlue{0.16f, 0.42f, 0.66f};
const Color kGunRed{0.72f, 0.20f, 0.14f};
const Color kGlyph{0.98f, 0.97f, 0.92f};

// A round button face with a rim; the glyph goes on top.
void roundButton(IconCanvas& canvas, Color face) {
  // The radius of 44 leaves 6 units to the edge of the square, room for the outline and the offset
  // shadow. This must come before the glyph, since the face covers whatever is already there.
  S disc = S::circle({50, 50}, 44);
  IconStyle::shadow(canvas, disc, {1.5f, 2.5f});
  canvas.fillOutlined(
      disc, Paint(IconStyle::lighter(face, 0.25f), IconStyle::darker(face, 0.3f), {50, 6}, {50, 94}),
      IconStyle::kInk, 3.0f);
  canvas.fill(S::ring({50, 50}, 38, 2.5f), Color{1, 1, 1, 0.35f});
  canvas.fill(S::ellipse({50, 30}, {28, 12}), Color{1, 1, 1, 0.14f});
}

void glyph(IconCanvas& canvas, const S& shape) {
  // A dark copy shifted right and down lifts the sign off the face. Callers pass one joined shape,
  // so both the copy and the outline follow the whole sign instead of each part.
  canvas.fill(shape.moved({1.2f, 2.0f}), Color{0, 0, 0, 0.3f});
  canvas.fillOutlined(shape, kGlyph, IconStyle::darker(kGlyph, 0.45f), 1.4f);
}

// A curved arrow turning toward the left (mirror it for the right).
S turnArrow() {
  // The bend runs from (40, 60), where the stem joins, up to (62, 38), the middle of the head's
  // base, and the head's tip is at (78, 38). As built the arrow therefore points right;
  // turnRight() uses it as it is and turnLeft() mirrors it.
  S bend = S::arc({62, 60}, 22, 180, 270, 10);
  S stem = S::line({40, 60}, {40, 78}, 10);
  S head = S::polygon({{62, 24}, {78, 38}, {62, 52}});
  return bend | stem | head;
}

// A cannon from its breech toward +x, raised by the angle.
S cannon(Vector2 breech, float length, float degreesUp) {
  Vector2 muzzle = breech + Vector2{length, 0};
  S barrel = S::polygon({breech + Vector2{0, -7}, muzzle + Vector2{0, -4.5f}, muzzle + Vector2{0, 4.5f},
                         breech + Vector2{0, 7}}) |
             S::circle(breech, 7) | S::rectangle(muzzle + Vector2{-3, -6}, muzzle + Vector2{1, 6}, 1);
  // y grows downward, so raising the barrel takes a negative turn. The pivot is the breech, which
  // stays put while the muzzle swings; the angle is in degrees.
  return barrel.rotated(breech, -degreesUp);
}

S wheelOf(Vector2 center) { return S::ring(center, 7, 4) | S::circle(center, 2.5f); }

void fire(IconCanvas& canvas, bool toRight) {
  roundButton(canvas, kGunRed);
  // The scene is laid out firing right, with the muzzle at x = 64 and the flash centred at 78, and
  // is mirrored about x = 50 for the left. The flash's gradient runs straight down, so it needs no
  // mirroring.
  S gun = cannon({24, 48}, 40, 0) | wheelOf({36, 58});
  S flash = S::star({78, 48}, 7, 15, 6, 10);
  if (!toRight) {
    gun = gun.mirrored(50);
    flash = flash.mirrored(50);
  }
  canvas.fillOutlined(flash, Paint(Color{1, 0.95f, 0.5f}, Palette::ember, {50, 34}, {50, 62}),
                      IconStyle::kInk, 1.6f);
  glyph(canvas, gun);
}

// The flag's box for a width-to-height ratio, centred in the square.
void flagBox(float ratio, Vector2& min, Vector2& max) {
  // The width is fixed at 90 and the height follows: ratio 1.5 gives 60 (y 20 to 80), ratio 2
  // gives 45 (y 27.5 to 72.5). The ratio must be positive, and below 0.9 the flag would be taller
  // than the square.
  float width = 90.0f, height = width / ratio;
  min = {50 - width / 2, 50 - height / 2};
  max = {50 + width / 2, 50 + height / 2};
}

// An N in strokes, for the rose's north point.
S letterN(Vector2 center, float height) {
  float h = height * 0.5f, w = height * 0.36f;
  // One unbroken stroke: up the left side, down the diagonal, up the right side. With y downward,
  // +h is the foot of the letter.
  return S::polyline(
      {center + Vector2{-w, h}, center + Vector2{-w, -h}, center + Vector2{w, h}, center + Vector2{w, -h}},
      height * 0.18f);
}

}  // namespace

void ControlIcons::russianFlag(IconCanvas& canvas) {
  Vector2 min, max;
  flagBox(1.5f, min, max);
  S field = S::rectangle(min, max, 2.5f);
  IconStyle::shadow(canvas, field);
  float third = (max.y - min.y) / 3.0f;
  // White fills the whole field, so only the two lower bands need painting: with a height of 60,
  // blue from y 40 to 60 and red from 60 to 80. Cutting them with the field keeps its rounded
  // corners.
  canvas.fill(field, Palette::white);
  canvas.fill(field & S::rectangle({min.x, min.y + third}, {max.x, min.y + 2 * third}), Palette::flagBlue);
  canvas.fill(field & S::rectangle({min.x, min.y + 2 * third}, max), Palette::flagRed);
  canvas.fill(field - field.grown(-1.2f), IconStyle::kInk, 0.6f);
}

void ControlIcons::unionFlag(IconCanvas& canvas) {
  Vector2 min, max;
  flagBox(2.0f, min, max);
  float h = max.y - min.y;
  S field = S::rectangle(min, max, 2.5f);
  Vector2 c = (min + max) * 0.5f;
  IconStyle::shadow(canvas, field);
  const Color blue{0.0f, 0.14f, 0.49f}, red{0.78f, 0.06f, 0.18f};
  canvas.fill(field, blue);
  // The bands run corner to corner and stick out past the flag at their ends, so the fill is cut
  // with the field.
  S saltire = S::line(min, max, h * 0.2f) | S::line({min.x, max.y}, {max.x, min.y}, h * 0.2f);
  canvas.fill(field & saltire, Palette::white);
  // The red saltire sits off-centre in each arm, as on the real flag.
  float offset = h * 0.033f;
  Vector2 d1 = Vector2{max.x - min.x, max.y - min.y} * (1.0f / std::hypot(max.x - min.x, max.y - min.y));
  Vector2 n1{-d1.y * offset, d1.x * offset};
  S redSaltire = (S::line(min, c, h * 0.067f).moved(n1 * -1.0f)) | (S::line(c, max, h * 0.067f).moved(n1)) |
                 (S::line({min.x, max.y}, c, h * 0.067f).moved({n1.x, -n1.y})) |
                 (S::line(c, {max.x, min.y}, h * 0.067f).moved({-n1.x, n1.y}));
  canvas.fill(field & redSaltire, red);
  // The upright cross comes after the diagonals and interrupts them at the centre. With h = 45 the
  // white arms are 15 wide and the red ones on top 9, leaving a white edge of 3 on each side.
  S cross = S::rectangle({c.x - h / 6, min.y}, {c.x + h / 6, max.y}) |
            S::rectangle({min.x, c.y - h / 6}, {max.x, c.y + h / 6});
  canvas.fill(field & cross, Palette::white);
  S redCross = S::rectangle({c.x - h / 10, min.y}, {c.x + h / 10, max.y}) |
               S::rectangle({min.x, c.y - h / 10}, {max.x, c.y + h / 10});
  canvas.fill(field & redCross, red);
  canvas.fill(field - field.grown(-1.2f), IconStyle::kInk, 0.6f);
}

void ControlIcons::ahead(IconCanvas& canvas) {
  roundButton(canvas, kHelmBlue);
  glyph(canvas, S::polygon({{50, 18}, {78, 48}, {61, 48}, {61, 80}, {39, 80}, {39, 48}, {22, 48}}));
}

void ControlIcons::stop(IconCanvas& canvas) {
  roundButton(canvas, kHelmBlue);
  glyph(canvas, S::rectangle({30, 30}, {70, 70}, 5));
}

void ControlIcons::turnLeft(IconCanvas& canvas) {
  roundButton(canvas, kHelmBlue);
  // The shift is mirrored along with the arrow, -4 here against +4 in turnRight(), so the two
  // buttons are exact mirror images.
  glyph(canvas, turnArrow().mirrored(50).moved({-4, 0}));
}

void ControlIcons::turnRight(IconCanvas& canvas) {
  roundButton(canvas, kHelmBlue);
  glyph(canvas, turnArrow().moved({4, 0}));
}

void ControlIcons::fireLeft(IconCanvas& canvas) { fire(canvas, false); }
void ControlIcons::fireRight(IconCanvas& canvas) { fire(canvas, true); }

void ControlIcons::elevation(IconCanvas& canvas, int preset) {
  // Out-of-range presets draw as the nearest valid one, which also keeps the index into the three
  // angles in bounds.
  preset = std::clamp(preset, 1, 3);
  roundButton(canvas, kGunRed);
  // Kept in degrees because cannon() turns by degrees; only the trigonometry here uses the radian
  // value.
  const float angles[] = {6.0f, 20.0f, 36.0f};
  float angle = angles[preset - 1] * kRadiansPerDegree;
  const Vector2 breech{24, 64};
  const float length = 30.0f;
  // This repeats what cannon() does to its muzzle, so the dots start where the drawn barrel ends.
  // Breech and length must be the same in both places.
  Vector2 muzzle = breech + Vector2{std::cos(angle), -std::sin(angle)} * length;
  // The arc of shot: a dotted parabola from the muzzle, landing farther for the higher lay.
  float landX = 66.0f + 8.0f * static_cast<float>(preset), landY = 70.0f;
  float span = landX - muzzle.x;
  // The path is y = muzzle.y - tan(angle) * dx + bend * dx * dx, leaving along the barrel, and
  // bend is solved so that it meets landY at dx = span. For preset 2 the muzzle is near (52.2,
  // 53.7) and landX is 82, so span is about 29.8 and bend about 0.03. landX is at least 74 and the
  // muzzle stays left of 54, so span is never zero.
  float bend = (std::tan(angle) * span + (landY - muzzle.y)) / (span * span);
  // Starting at 1 keeps a dot off the muzzle; the fifth falls exactly on the landing point.
  for (int i = 1; i <= 5; ++i) {
    float dx = span * static_cast<float>(i) / 5.0f;
    canvas.fill(S::circle({muzzle.x + dx, muzzle.y - std::tan(angle) * dx + bend * dx * dx}, 2.3f), kGlyph);
  }
  glyph(canvas, cannon(breech, length, angles[preset - 1]) | wheelOf({breech.x + 8, 72}));
  for (int pip = 0; pip < preset; ++pip) {
    // Centres the row of pips on x = 50: one at 50, two at 45 and 55, three at 40, 50 and 60.
    float x = 50.0f + (static_cast<float>(pip) - static_cast<float>(preset - 1) * 0.5f) * 10.0f;
    canvas.fillOutlined(S::circle({x, 86}, 3.2f), Palette::gold, IconStyle::kInk, 1.2f);
  }
}

void ControlIcons::compassRose(IconCanvas& canvas) {
  const Vector2 c{50, 50};
  const Color parchment{0.95f, 0.90f, 0.76f};
  const Color navy{0.12f, 0.20f, 0.38f};
  S disc = S::circle(c, 47);
  IconStyle::shadow(canvas, disc, {1, 2});
  canvas.fillOutlined(disc, Paint(parchment, IconStyle::darker(parchment, 0.12f), {50, 3}, {50, 97}),
                      IconStyle::kInk, 2.5f);
  canvas.fill(S::ring(c, 41, 1.2f), navy);
  for (int i = 0; i < 32; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / 32.0f;
    // Sine for x and minus cosine for y put angle 0 at the top and run clockwise, so tick 8 of 32
    // points right, to the east.
    Vector2 dir{std::sin(a), -std::cos(a)};
    // All ticks end at radius 43.5, so a smaller inner radius means a longer tick: longest at the
    // quarters, shorter at the points between, shortest elsewhere.
    float inner = i % 8 == 0 ? 36.0f : (i % 4 == 0 ? 38.0f : 39.5f);
    canvas.fill(S::line(c + dir * inner, c + dir * 43.5f, i % 4 == 0 ? 1.8f : 1.0f), navy);
  }
  // Eight points: the four quarters long, the four between short; each point half light, half dark.
  for (int i = 0; i < 8; ++i) {
    bool quarter = i % 2 == 0;
    float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
    Vector2 dir{std::sin(a), -std::cos(a)}, side{std::cos(a), std::sin(a)};
    float length = quarter ? 34.0f : 22.0f, width = quarter ? 7.0f : 5.0f;
    // Each point is two triangles sharing the line from centre to tip. For north the tip is (50,
    // 16) and the corners are (57, 43.7) and (43, 43.7), the light half on the right. Only north
    // uses red.
    Vector2 tip = c + dir * length, wing = c + dir * (width * 0.9f);
    Color dark = (i == 0) ? Palette::flagRed : navy;
    canvas.fillOutlined(S::polygon({c, tip, wing + side * width}), IconStyle::lighter(dark, 0.45f),
                        IconStyle::kInk, 1.0f);
    canvas.fillOutlined(S::polygon({c, tip, wing - side * width}), dark, IconStyle::kInk, 1.0f);
  }
  canvas.fillOutlined(S::circle(c, 4), Palette::gold, IconStyle::kInk, 1.2f);
  // Drawn last because the letter, y 4 to 11, lies across the ring and the north tick.
  canvas.fill(letterN({50, 7.5f}, 7), navy);
}

void ControlIcons::compassNeedle(IconCanvas& canvas) {
  const Vector2 c{50, 50};
  // Both halves are 16 wide at y = 50 and equally long, so the needle is symmetrical about the
  // centre. The gradients run across it, from x 42 to 58.
  S north = S::polygon({{50, 6}, {58, 50}, {42, 50}});
  S south = S::polygon({{42, 50}, {58, 50}, {50, 94}});
  IconStyle::shadow(canvas, north | south, {1.5f, 2});
  canvas.fillOutlined(north,
                      Paint(IconStyle::lighter(Palette::flagRed, 0.2f), Palette::flagRed, {42, 0}, {58, 0}),
                      IconStyle::kInk, 2.0f);
  canvas.fillOutlined(south, Paint(Palette::white, Palette::lightStone, {42, 0}, {58, 0}), IconStyle::kInk,
                      2.0f);
  canvas.fillOutlined(S::circle(c, 5), Palette::brass, IconStyle::kInk, 1.6f);
}

namespace {

void barBox(const IconCanvas& canvas, Vector2& min, Vector2& max) {
  // The bar is at most a fifth as high as it is wide and is centred vertically. On a canvas of 100
  // by 20 units with a pixel of 0.5, the margin is 1, the width 98 and the height min(18, 19.6) =
  // 18; a taller canvas only adds empty space above and below.
  float margin = 2.0f * canvas.pixel();
  float width = canvas.right() - canvas.left() - 2 * margin;
  float height = std::min(canvas.bottom() - canvas.top() - 2 * margin, width / 5.0f);
  float middle = (canvas.top() + canvas.bottom()) * 0.5f;
  min = {canvas.left() + margin, middle - height / 2};
  max = {canvas.right() - margin, middle + height / 2};
}

}  // namespace

void ControlIcons::healthBarFrame(IconCanvas& canvas) {
  Vector2 min, max;
  barBox(canvas, min, max);
  float radius = (max.y - min.y) * 0.35f;
  S outer = S::rectangle(min, max, radius);
  // The border is 16% of the bar's height but at least 1.5 pixels, so it does not vanish on a
  // small bar.
  float border = std::max((max.y - min.y) * 0.16f, 1.5f * canvas.pixel());
  S inner = S::rectangle(min + Vector2{border, border}, max - Vector2{border, border}, radius * 0.6f);
  canvas.fill(outer - inner,
              Paint(Color{0.75f, 0.62f, 0.35f}, Color{0.40f, 0.30f, 0.16f}, min, {min.x, max.y}));
  // The dark inside is see-through and lies exactly where healthBarFill() paints.
  canvas.fill(inner, Color{0.05f, 0.05f, 0.06f, 0.55f});
  canvas.fill(outer - outer.grown(-0.9f * canvas.pixel() - 0.6f), IconStyle::kInk);
}

void ControlIcons::healthBarFill(IconCanvas& canvas) {
  Vector2 min, max;
  barBox(canvas, min, max);
  // Must stay the same expression as in healthBarFrame(); otherwise the fill would run over the
  // rim or leave a gap beside it.
  float border = std::max((max.y - min.y) * 0.16f, 1.5f * canvas.pixel());
  S inner =
      S::rectangle(min + Vector2{border, border}, max - Vector2{border, border}, (max.y - min.y) * 0.2f);
  canvas.fill(inner, Paint(Palette::white, Color{0.82f, 0.82f, 0.82f}, {0, min.y}, {0, max.y}));
}

void ControlIcons::panel(IconCanvas& canvas) {
  float margin = 2.0f * canvas.pixel();
  Vector2 min{canvas.left() + margin, canvas.top() + margin},
      max{canvas.right() - margin, canvas.bottom() - margin};
  // Corner radius and the 5-unit frame are fixed in canvas units, so a longer canvas gives longer
  // sides but the same corners. The canvas has to be more than 10 units plus both margins in each
  // direction, or the inside would have no area.
  float radius = 14.0f;
  S outer = S::rectangle(min, max, radius);
  S inner = S::rectangle(min + Vector2{5, 5}, max - Vector2{5, 5}, radius - 4);
  const Color wood{0.45f, 0.30f, 0.18f}, parchment{0.94f, 0.88f, 0.72f};
  canvas.fill(outer,
              Paint(IconStyle::lighter(wood, 0.15f), IconStyle::darker(wood, 0.25f), min, {min.x, max.y}));
  canvas.fill(inner, Paint(parchment, IconStyle::darker(parchment, 0.1f), min, {min.x, max.y}));
  canvas.fill(outer - outer.grown(-1.5f), IconStyle::kInk);
  canvas.fill(inner - inner.grown(-1.0f), IconStyle::darker(wood, 0.3f));
}

void ControlIcons::button(IconCanvas& canvas) {
  float margin = 2.0f * canvas.pixel();
  Vector2 min{canvas.left() + margin, canvas.top() + margin},
      max{canvas.right() - margin, canvas.bottom() - margin};
  S face = S::rectangle(min, max, 18.0f);
  const Color base{0.20f, 0.45f, 0.70f};
  canvas.fill(face,
              Paint(IconStyle::lighter(base, 0.2f), IconStyle::darker(base, 0.3f), min, {min.x, max.y}));
  float middle = (min.y + max.y) * 0.5f;
  // Cutting the sheen with the face lets it follow the rounded top corners and stop at half
  // height.
  canvas.fill(face & S::rectangle(min, {max.x, middle}), Color{1, 1, 1, 0.12f});
  canvas.fill(face - face.grown(-2.5f), IconStyle::kInk);
  // The dark rim takes the outer 2.5 units; this light line fills the next 1.5, just inside it.
  canvas.fill(face.grown(-2.5f) - face.grown(-4.0f), Color{1, 1, 1, 0.3f});
}

void ControlIcons::collisionWarning(IconCanvas& canvas) {
  S sign = S::polygon({{50, 8}, {94, 86}, {6, 86}});
  // Shrunk and grown back out: the same triangle with rounded corners.
  S rounded = sign.scaled({50, 60}, 0.9f).grown(3.5f);
  IconStyle::shadow(canvas, rounded);
  canvas.fill(rounded, Palette::flagRed);
  // The yellow is shrunk from the sharp triangle, not the rounded one, and painted over the red,
  // so what stays visible of the red is the border.
  canvas.fill(sign.grown(-9), Color{1.0f, 0.84f, 0.2f});
  canvas.fill(rounded - rounded.grown(-1.5f), IconStyle::kInk);
  S mark = S::polygon({{45, 36}, {55, 36}, {53, 62}, {47, 62}}).grown(0.8f) | S::circle({50, 72}, 5);
  canvas.fill(mark, IconStyle::kInk);
}

void ControlIcons::resume(IconCanvas& canvas) {
  // Growing the triangle outward by 3 also rounds its corners.
  S mark = S::polygon({{30, 18}, {82, 50}, {30, 82}}).grown(3.0f);
  IconStyle::shadow(canvas, mark);
  canvas.fillOutlined(mark, Paint(kGlyph, IconStyle::darker(kGlyph, 0.2f), {50, 18}, {50, 82}), IconStyle::kInk, 2.5f);
}

void ControlIcons::leave(IconCanvas& canvas) {
  const Color wood{0.62f, 0.42f, 0.24f};
  S frame = S::rectangle({14, 10}, {58, 90}, 3);
  IconStyle::shadow(canvas, frame);
  canvas.fillOutlined(frame, Color{0.10f, 0.10f, 0.14f}, IconStyle::kInk, 2.5f);
  // The door stands open toward the viewer: a leaf narrower than its frame.
  S leaf = S::polygon({{14, 10}, {40, 18}, {40, 84}, {14, 90}});
  IconStyle::draw(canvas, leaf, wood, 2.5f);
  canvas.fill(S::circle({34, 52}, 3), Palette::gold);
  S arrow = S::line({48, 50}, {78, 50}, 10) | S::polygon({{72, 32}, {92, 50}, {72, 68}});
  glyph(canvas, arrow);
}

void ControlIcons::selectionRing(IconCanvas& canvas) {
  const Vector2 c{50, 50};
  for (int i = 0; i < 4; ++i) {
    // The four faint rings have widths 10, 12, 14 and 16 around the same radius. Their middle is
    // covered four times and their outer edge once, so the glow fades outward; at 0.12 each,
    // ordinary blending gives about 0.4 where all overlap.
    float spread = 2.0f + 2.0f * static_cast<float>(i);
    canvas.fill(S::ring(c, 44, 8 + spread), Color{1.0f, 0.82f, 0.25f, 0.12f});
  }
  canvas.fillOutlined(S::ring(c, 44, 7), Paint(Color{1.0f, 0.93f, 0.55f}, Palette::gold, {50, 6}, {50, 94}),
                      IconStyle::kInk, 1.5f);
}

void ControlIcons::sunkShip(IconCanvas& canvas) {
  const Color hull{0.42f, 0.26f, 0.18f}, sea{0.18f, 0.46f, 0.72f};
  // The hull and its mast, tilted bow up; the sea cuts it below.
  S ship = (S::polygon({{14, 58}, {86, 58}, {76, 74}, {24, 74}}) | S::rectangle({47, 18}, {53, 58}) |
            S::polygon({{53, 24}, {74, 38}, {53, 46}}))
               .rotated({50, 62}, -32);
  S water = S::rectangle({4, 66}, {96, 96}, 8);
  // The shadow is cast from the whole ship, and the sea painted afterwards hides the part below
  // the waterline.
  IconStyle::shadow(canvas, ship);
  IconStyle::draw(canvas, ship - water, hull, 2.5f);
  canvas.fillOutlined(water, Paint(IconStyle::lighter(sea, 0.2f), IconStyle::darker(sea, 0.3f), {50, 66}, {50, 96}),
                      IconStyle::kInk, 2.5f);
  // Each ripple is the upper part of a circle of radius 8 around y = 74, so its crest just reaches
  // the sea's surface at 66.
  for (float x : {22.0f, 50.0f, 78.0f}) canvas.fill(S::arc({x, 74}, 8, 200, 340, 2.5f), Color{1, 1, 1, 0.8f});
  for (Vector2 bubble : {Vector2{30, 50}, Vector2{24, 38}, Vector2{34, 30}}) {
    canvas.fill(S::ring(bubble, 3.2f, 1.4f), Color{1, 1, 1, 0.85f});
  }
}

void ControlIcons::daySun(IconCanvas& canvas) {
  const Vector2 c{50, 50};
  // The rays' notches reach in to radius 30 and the disc stops at 26, so a band of the deeper
  // orange shows all round it.
  S rays = S::star(c, 12, 46, 30);
  S disc = S::circle(c, 26);
  IconStyle::shadow(canvas, rays);
  canvas.fillOutlined(rays, Color{1.0f, 0.70f, 0.20f}, IconStyle::kInk, 2.0f);
  canvas.fillOutlined(disc, Paint(Color{1.0f, 0.95f, 0.55f}, Palette::gold, {50, 24}, {50, 76}), IconStyle::kInk, 2.0f);
}

void ControlIcons::nightMoon(IconCanvas& canvas) {
  // The circle cut away lies up and to the right, its centre about 21.6 from the moon's. The
  // crescent is therefore thickest at the lower left, 36 + 21.6 - 30 = 27.6, and open at the upper
  // right.
  S crescent = S::circle({46, 52}, 36) - S::circle({64, 40}, 30);
  IconStyle::shadow(canvas, crescent);
  canvas.fillOutlined(crescent, Paint(Color{0.95f, 0.96f, 1.0f}, Color{0.70f, 0.76f, 0.92f}, {30, 20}, {60, 90}),
                      IconStyle::kInk, 2.0f);
  for (Vector2 star : {Vector2{76, 66}, Vector2{84, 24}, Vector2{62, 84}}) {
    canvas.fill(S::star(star, 4, 7, 2.5f), Color{1.0f, 0.95f, 0.7f});
  }
}

}  // namespace bs
