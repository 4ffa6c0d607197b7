/*
 * The pictures are layered shapes with y growing downward: shadows first, then bodies with an ink
 * outline, then shading lines and highlights on top. Pieces that should look like one object are
 * united before they are outlined, because separate outlines would leave ink between them. The
 * helpers draw parts that repeat, namely an ear of grain, a block and a lying coin, and the public
 * functions choose their positions and their painting order. That order alone decides what hides
 * what.
 */
#include "platform/render/artkit/ResourceIcons.h"

#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

// A point at a distance from a pivot along a direction tilted from straight up.
Vector2 along(Vector2 pivot, float degreesFromUp, float distance) {
  // The cosine is negated because up means a smaller y: from {50, 62}, a tilt of 0 and a distance
  // of 30 give {50, 32}, and positive tilts lean to the right.
  float angle = degreesFromUp * kRadiansPerDegree;
  return pivot + Vector2{std::sin(angle), -std::cos(angle)} * distance;
}

// One grain at the tip and four pairs below it, 28 to 41.8 from the pivot, are united into one
// shape, so the caller's outline runs round the whole ear and not round each grain.
S grainHead(Vector2 pivot, float tilt) {
  S head = S::ellipse(along(pivot, tilt, 46), {2.4f, 4.6f}, tilt);
  for (int k = 0; k < 4; ++k) {
    float d = 28.0f + 4.6f * static_cast<float>(k);
    Vector2 axis = along(pivot, tilt, d);
    // This is at right angles to the stem and 2.6 long, so the pairs stay level across the ear at
    // any tilt.
    Vector2 side{std::cos(tilt * kRadiansPerDegree) * 2.6f, std::sin(tilt * kRadiansPerDegree) * 2.6f};
    head = head | S::ellipse(axis - side, {2.3f, 4.2f}, tilt - 28) |
           S::ellipse(axis + side, {2.3f, 4.2f}, tilt + 28);
  }
  return head;
}

// Isometric block with its top corner at `top`, `width` across and `height` deep.
void block(IconCanvas& canvas, Vector2 top, float width, float height, Color color) {
  // The top face is a diamond half as high as it is wide: top {34, 46} and width 40 give right
  // {54, 56}, bottom {34, 66} and left {14, 56}.
  Vector2 right = top + Vector2{width * 0.5f, width * 0.25f};
  Vector2 bottom = top + Vector2{0, width * 0.5f};
  Vector2 left = top + Vector2{-width * 0.5f, width * 0.25f};
  Vector2 down{0, height};
  // The six outer corners form the silhouette, filled and outlined once. The three visible faces
  // are then painted inside it.
  S whole = S::polygon({top, right, right + down, bottom + down, left + down, left});
  IconStyle::shadow(canvas, whole);
  canvas.fillOutlined(whole, color, IconStyle::kInk, IconStyle::kOutline);
  // Shrinking each face by 0.8 keeps it off the ink of the outline. The left face is darkened less
  // than the right and the top is lightened, as if lit from the upper left.
  canvas.fill(S::polygon({left, bottom, bottom + down, left + down}).grown(-0.8f),
              IconStyle::darker(color, 0.12f));
  canvas.fill(S::polygon({bottom, right, right + down, bottom + down}).grown(-0.8f),
              IconStyle::darker(color, 0.3f));
  canvas.fill(S::polygon({top, right, bottom, left}).grown(-0.8f), IconStyle::lighter(color, 0.25f));
  // The inner edges come after the faces, which would otherwise paint over them.
  canvas.fill(S::polyline({left, bottom, right}, 1.6f), IconStyle::kInk);
  canvas.fill(S::line(bottom, bottom + down, 1.6f), IconStyle::kInk);
  // Chisel marks on the front faces.
  canvas.fill(S::line(left + Vector2{width * 0.12f, height * 0.45f},
                      bottom + Vector2{-width * 0.12f, height * 0.45f}, 1.2f),
              Color{0, 0, 0, 0.35f});
}

void coin(IconCanvas& canvas, Vector2 center, float radius) {
  S rim = S::ellipse(center, {radius, radius * 0.36f});
  // The side of the coin is a rectangle 4.5 high closed below by the same flat ellipse as the
  // face. United with the rim it gives one outline, and the face is then drawn over its upper
  // part.
  S edge = S::rectangle(center - Vector2{radius, 0}, center + Vector2{radius, 4.5f}) |
           S::ellipse(center + Vector2{0, 4.5f}, {radius, radius * 0.36f});
  canvas.fillOutlined(edge | rim, IconStyle::darker(Palette::gold, 0.25f), IconStyle::kInk, 2.4f);
  canvas.fillOutlined(rim, IconStyle::shade(rim, Palette::gold, 0.25f), IconStyle::kInk, 2.4f);
  canvas.fill(S::ellipse(center, {radius * 0.7f, radius * 0.22f}), IconStyle::darker(Palette::gold, 0.12f));
}

}  // namespace

void ResourceIcons::farmProduce(IconCanvas& canvas) {
  const Vector2 tie{50, 62};
  const Color straw = Palette::wheat;
  S lower = S::polygon({{45, 60}, {55, 60}, {68, 92}, {32, 92}});
  IconStyle::shadow(canvas, lower);
  // Stalks go first so that the sheaf's lower half covers their joint at the tie. They are 30 long
  // while the lowest grains are centred at 28, so the ears drawn later cover their upper ends.
  for (float tilt : {-34.0f, -17.0f, 0.0f, 17.0f, 34.0f}) {
    S stalk = S::line(tie, along(tie, tilt, 30), 3.0f);
    canvas.fillOutlined(stalk, IconStyle::darker(straw, 0.1f), IconStyle::kInk, 1.8f);
  }
  IconStyle::draw(canvas, lower, straw);
  for (float x : {40.0f, 46.0f, 52.0f, 58.0f}) {
    // Each line runs outward as it goes down, following the flare of the sheaf: x = 40 starts at
    // 47 and ends at 37.
    canvas.fill(S::line({50 + (x - 50) * 0.3f, 64}, {x + (x - 50) * 0.4f + 1, 89}, 1.2f),
                IconStyle::darker(straw, 0.35f));
  }
  // These tilts must match the stalks' list, or ears would float beside their stems.
  for (float tilt : {-34.0f, -17.0f, 0.0f, 17.0f, 34.0f}) {
    S head = grainHead(tie, tilt);
    canvas.fillOutlined(head, IconStyle::shade(head, Palette::gold, 0.2f), IconStyle::kInk, 2.0f);
  }
  // The band comes last, over the place where stalks and lower half meet.
  S band = S::rectangle({39, 57}, {61, 66}, 2.5f);
  IconStyle::draw(canvas, band, Palette::barnRed, 2.2f);
}

void ResourceIcons::timber(IconCanvas& canvas) {
  struct Log {
    Vector2 end;
    float radius;
  };
  // The lower centres are 29 apart for radii of 14, and the upper one is midway, about 28.9 from
  // each, so the three ends nearly touch.
  const Log logs[] = {{{38, 72}, 14}, {{67, 72}, 14}, {{52.5f, 47}, 14}};
  const Vector2 back{-22, -17};
  // Shadows get a pass of their own, so a later log never darkens one already painted.
  for (const Log& log : logs) IconStyle::shadow(canvas, S::line(log.end, log.end + back, log.radius * 2));
  for (const Log& log : logs) {
    S body = S::line(log.end, log.end + back, log.radius * 2);
    IconStyle::draw(canvas, body, Palette::bark);
    canvas.fill(S::line(log.end + Vector2{-4, -9}, log.end + back + Vector2{-4, -9}, 2.0f),
                IconStyle::lighter(Palette::bark, 0.25f));
  }
  // The ends wait until all bodies are done, because the right log's body runs up and to the left
  // across its neighbour's end.
  for (const Log& log : logs) {
    S end = S::circle(log.end, log.radius);
    canvas.fillOutlined(end, Palette::cutWood, IconStyle::kInk, 2.6f);
    canvas.fill(S::ring(log.end, log.radius - 2.2f, 2.4f), Palette::bark);
    canvas.fill(S::ring(log.end, log.radius * 0.55f, 1.2f), IconStyle::darker(Palette::cutWood, 0.25f));
    canvas.fill(S::ring(log.end, log.radius * 0.28f, 1.0f), IconStyle::darker(Palette::cutWood, 0.25f));
    canvas.fill(S::circle(log.end, 1.3f), IconStyle::darker(Palette::cutWood, 0.35f));
  }
}

void ResourceIcons::stone(IconCanvas& canvas) {
  block(canvas, {34, 46}, 40, 20, Palette::stone);
  block(canvas, {66, 46}, 40, 20, Palette::lightStone);
  // The top block is painted last. Its lowest corner reaches y = 58, below the lower blocks' top
  // corners at 46, so it covers their back parts and looks as if it rests on them.
  block(canvas, {50, 18}, 40, 20, Palette::lightStone);
}

void ResourceIcons::ore(IconCanvas& canvas) {
  S handle = S::line({20, 88}, {70, 22}, 7.0f);
  IconStyle::shadow(canvas, handle);
  IconStyle::draw(canvas, handle, Palette::wood);
  S head = S::polygon({{40, 18},
                       {56, 12},
                       {72, 14},
                       {88, 24},
                       {96, 36},
                       {84, 30},
                       {72, 26},
                       {60, 24},
                       {48, 26},
                       {36, 32},
                       {30, 36}});
  IconStyle::shadow(canvas, head);
  IconStyle::draw(canvas, head, Palette::iron);
  IconStyle::gleam(canvas, S::line({46, 22}, {66, 17}, 2.0f), 0.5f);
  // The lump covers the lower part of the handle already painted, which places the pick behind it.
  S lump = S::polygon({{30, 70}, {40, 52}, {58, 46}, {78, 52}, {90, 66}, {84, 86}, {60, 92}, {38, 88}});
  IconStyle::shadow(canvas, lump);
  IconStyle::draw(canvas, lump, Palette::darkStone);
  struct Nugget {
    std::vector<Vector2> corners;
    Color color;
  };
  const Nugget nuggets[] = {{{{44, 62}, {54, 54}, {62, 62}, {54, 72}}, {0.85f, 0.45f, 0.25f}},
                            {{{62, 70}, {72, 60}, {82, 68}, {76, 80}, {66, 80}}, Palette::gold},
                            {{{42, 78}, {50, 74}, {56, 82}, {48, 86}}, {0.62f, 0.72f, 0.82f}}};
  for (const Nugget& n : nuggets) {
    S shape = S::polygon(n.corners);
    canvas.fillOutlined(shape, IconStyle::shade(shape, n.color, 0.3f), IconStyle::kInk, 1.8f);
    // The highlight is offset from the first corner in the list, 4 to the right and 1 up. A nugget
    // must therefore list its left corner first, or the spot would fall outside it.
    IconStyle::gleam(canvas, S::circle(n.corners.front() + Vector2{4, -1}, 1.4f), 0.8f);
  }
}

void ResourceIcons::gold(IconCanvas& canvas) {
  IconStyle::shadow(canvas, S::rectangle({12, 50}, {62, 88}, 12));
  // Coins are painted from the bottom at y = 80 up to 48, so each covers the back of the one below
  // and leaves its front edge visible.
  for (int i = 0; i < 5; ++i) coin(canvas, {37, 80 - 8.0f * static_cast<float>(i)}, 24);
  Vector2 center{67, 62};
  S face = S::circle(center, 24);
  IconStyle::shadow(canvas, face);
  // The same circle moved 3 to the right and darkened shows as a crescent behind the face, which
  // gives the standing coin its thickness.
  canvas.fillOutlined(S::circle(center + Vector2{3, 0}, 24), IconStyle::darker(Palette::gold, 0.3f),
                      IconStyle::kInk, 2.6f);
  canvas.fillOutlined(face, IconStyle::shade(face, Palette::gold, 0.3f), IconStyle::kInk, 2.6f);
  canvas.fill(S::ring(center, 18.5f, 2.0f), IconStyle::darker(Palette::gold, 0.25f));
  S emblem = S::star(center, 5, 11, 4.6f);
  canvas.fillOutlined(emblem, IconStyle::darker(Palette::gold, 0.15f),
                      IconStyle::darker(Palette::gold, 0.45f), 1.6f);
  IconStyle::gleam(canvas, S::arc(center, 20.5f, 200, 250, 2.2f), 0.7f);
}

}  // namespace bs
