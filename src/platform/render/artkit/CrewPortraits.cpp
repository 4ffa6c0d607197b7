/*
 * Paints one round portrait from a row of colours, a hat and a beard, in the canvas's 100 unit
 * square with y running down. The public draw() picks the row, then works from back to front:
 * shadow, background, body, hair, face, beard, hat and brass ring. Later shapes cover earlier
 * ones, so this order is what tucks the neck behind the chin and the hair behind the brow. The
 * helpers share nothing but the constants; each gets the canvas and the chosen row.
 */
#include "platform/render/artkit/CrewPortraits.h"

#include <algorithm>

#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

// Stands for the whole costume: body() reads it for the clothes and hairUnderHat() for the hair,
// so a new value concerns those two as well as hat().
enum class Hat { Bicorne, SailorCap, Beanie, Bandana, Tricorn, Toque };
enum class Beard { None, Sideburns, Full, Goatee, Moustache, BigMoustache };

// kCrews fills these by position, and the four colours have the same type, so reordering them
// would swap colours without a compile error.
struct Crew {
  Color background;
  Color skin;
  Color hair;
  Color coat;
  Hat hat;
  Beard beard;
};

// The row number is the crew number. Too many rows fail to compile, but a missing one would be
// filled with default values: a bicorne and no beard.
const Crew kCrews[CrewPortraits::kCount] = {
    {{0.62f, 0.78f, 0.90f},
     {0.96f, 0.80f, 0.66f},
     {0.70f, 0.70f, 0.72f},
     {0.12f, 0.20f, 0.42f},
     Hat::Bicorne,
     Beard::Sideburns},
    {{0.45f, 0.72f, 0.70f},
     {0.88f, 0.68f, 0.52f},
     {0.35f, 0.22f, 0.12f},
     Palette::white,
     Hat::SailorCap,
     Beard::None},
    {{0.88f, 0.72f, 0.40f},
     {0.93f, 0.74f, 0.62f},
     {0.90f, 0.90f, 0.88f},
     {0.30f, 0.35f, 0.45f},
     Hat::Beanie,
     Beard::Full},
    {{0.66f, 0.28f, 0.24f},
     {0.60f, 0.42f, 0.30f},
     {0.10f, 0.08f, 0.08f},
     {0.85f, 0.80f, 0.70f},
     Hat::Bandana,
     Beard::Goatee},
    {{0.60f, 0.68f, 0.55f},
     {0.92f, 0.76f, 0.60f},
     {0.45f, 0.28f, 0.14f},
     {0.22f, 0.40f, 0.25f},
     Hat::Tricorn,
     Beard::Moustache},
    {{0.95f, 0.62f, 0.35f},
     {0.82f, 0.62f, 0.46f},
     {0.25f, 0.18f, 0.12f},
     Palette::white,
     Hat::Toque,
     Beard::BigMoustache},
};

// Only the head's ellipse uses this. Eyes, ears, beards and hats have fixed coordinates of their
// own, so moving it alone would pull the face apart.
const Vector2 kFace{50, 52};

void body(IconCanvas& canvas, const S& frame, const Crew& crew) {
  // The ellipse runs from y 74 to 134, but the frame ends at 94, so the cut leaves just the
  // shoulders. The shading spans the whole ellipse, of which the upper third is seen.
  S torso = S::ellipse({50, 104}, {38, 30});
  canvas.fillOutlined(frame & torso, IconStyle::shade(torso, crew.coat, 0.15f), IconStyle::kInk, 2.4f);
  S neck = S::rectangle({43, 66}, {57, 80}, 3);
  IconStyle::draw(canvas, frame & neck, IconStyle::darker(crew.skin, 0.08f), 2.0f);
  if (crew.hat == Hat::SailorCap) {
    // Each stripe is cut by the torso as well as the frame, so that its ends follow the shoulders.
    for (int i = 0; i < 3; ++i) {
      float y = 84.0f + 6.0f * static_cast<float>(i);
      canvas.fill(frame & torso & S::rectangle({0, y}, {100, y + 2.6f}), Palette::navyBlue);
    }
    canvas.fill(frame & S::polygon({{38, 76}, {62, 76}, {50, 90}}), Palette::navyBlue);
  } else if (crew.hat == Hat::Bicorne) {
    for (float x : {38.0f, 62.0f})
      canvas.fillOutlined(S::circle({x, 92}, 2.0f), Palette::gold, IconStyle::kInk, 1.0f);
    canvas.fill(frame & S::ellipse({24, 82}, {10, 4}, -20), Palette::gold);
    canvas.fill(frame & S::ellipse({76, 82}, {10, 4}, 20), Palette::gold);
  } else if (crew.hat == Hat::Toque) {
    canvas.fill(frame & S::rectangle({36, 80}, {64, 100}), IconStyle::darker(Palette::white, 0.06f));
  }
}

void face(IconCanvas& canvas, const Crew& crew) {
  // The ears go first: the head spans x 31 to 69 and covers their inner halves.
  for (float x : {30.5f, 69.5f}) IconStyle::draw(canvas, S::ellipse({x, 54}, {4.5f, 6}), crew.skin, 2.0f);
  S head = S::ellipse(kFace, {19, 22});
  canvas.fillOutlined(head, IconStyle::shade(head, crew.skin, 0.08f), IconStyle::kInk, 2.4f);
  for (float x : {42.5f, 57.5f}) {
    canvas.fill(S::circle({x, 51}, 2.6f), IconStyle::kInk);
    // The offset is the same for both eyes, not mirrored, so they look lit from one side.
    canvas.fill(S::circle({x + 0.8f, 50.2f}, 0.8f), Palette::white);
    canvas.fill(S::line({x - 4, 45}, {x + 3.5f, 44.5f}, 2.0f), IconStyle::darker(crew.hair, 0.3f));
  }
  canvas.fill(S::polyline({{50, 52}, {48, 59}, {51.5f, 60}}, 1.6f), IconStyle::darker(crew.skin, 0.35f));
  // The cheeks are a quarter opaque, which lets the head's shading show through.
  canvas.fill(S::circle({39, 59}, 3.5f), Color{0.9f, 0.35f, 0.3f, 0.25f});
  canvas.fill(S::circle({61, 59}, 3.5f), Color{0.9f, 0.35f, 0.3f, 0.25f});
  // With y running down, angles grow clockwise from the right, so 30 to 150 degrees is the lower
  // part of the circle: a smile.
  canvas.fill(S::arc({50, 60}, 6.5f, 30, 150, 2.0f), IconStyle::darker(crew.skin, 0.55f));
}

void beard(IconCanvas& canvas, const Crew& crew) {
  Color hair = crew.hair;
  switch (crew.beard) {
    case Beard::None:
      break;
    case Beard::Sideburns:
      for (float x : {33.5f, 66.5f}) IconStyle::draw(canvas, S::ellipse({x, 56}, {3.2f, 9}), hair, 1.6f);
      break;
    case Beard::Full: {
      // The hole ends at y 61.5, while the mouth from face() lies between about 63 and 67 and is
      // covered by the hair. That is why a second mouth line is drawn on top.
      S full = S::ellipse({50, 66}, {20, 14}) - S::ellipse({50, 58}, {8, 3.5f});
      IconStyle::draw(canvas, full, hair, 2.2f);
      canvas.fill(S::arc({50, 59}, 5, 20, 160, 2.0f), IconStyle::darker(hair, 0.5f));
      break;
    }
    case Beard::Goatee:
      // The tip at y 77 hangs a little below the chin, which is at 52 + 22 = 74.
      IconStyle::draw(canvas, S::polygon({{44, 66}, {56, 66}, {50, 77}}), hair, 1.6f);
      canvas.fill(S::ellipse({50, 63.5f}, {6, 1.8f}), hair);
      break;
    case Beard::Moustache:
      // The halves are joined into one shape so that the ink runs round the pair and not between
      // them.
      IconStyle::draw(canvas,
                      S::ellipse({45, 61.5f}, {5.5f, 2.2f}, -12) | S::ellipse({55, 61.5f}, {5.5f, 2.2f}, 12),
                      hair, 1.4f);
      break;
    case Beard::BigMoustache:
      IconStyle::draw(canvas, S::ellipse({43, 61}, {8, 3.2f}, -18) | S::ellipse({57, 61}, {8, 3.2f}, 18),
                      hair, 1.6f);
      break;
  }
}

// Runs after the face, so details that must lie over the ears, such as the earring and the
// tricorn's side hair, are drawn here too.
void hat(IconCanvas& canvas, const Crew& crew) {
  switch (crew.hat) {
    case Hat::Bicorne: {
      // Taking away the lower ellipse hollows the underside, which then arches over the brow.
      S crown = S::ellipse({50, 34}, {36, 14}) - S::ellipse({50, 46}, {30, 9});
      IconStyle::draw(canvas, crown, Palette::black);
      // The arc peaks at y 46 - 32 = 14, above the crown's top at 20, so the cut leaves gold along
      // the two flanks only.
      canvas.fill(S::arc({50, 46}, 32, 200, 340, 2.0f) & crown.grown(0.5f), Palette::gold);
      canvas.fillOutlined(S::circle({50, 28}, 4.5f), Palette::flagRed, Palette::gold, 1.6f);
      break;
    }
    case Hat::SailorCap: {
      IconStyle::draw(canvas, S::ellipse({50, 28}, {20, 7}), Palette::white);
      S band = S::rectangle({32, 30}, {68, 38}, 2);
      IconStyle::draw(canvas, band, Palette::navyBlue);
      canvas.fill(S::ellipse({50, 32}, {18, 4}) & band.grown(-1), Palette::navyBlue);
      break;
    }
    case Hat::Beanie: {
      // The ellipse is cut flat at y 40; the brim, from 34 to 42, is drawn later and hides that
      // edge.
      S top = S::ellipse({50, 36}, {21, 16}) & S::rectangle({0, 0}, {100, 40});
      IconStyle::draw(canvas, top | S::circle({50, 20}, 4.5f), Palette::flagRed);
      S brim = S::rectangle({29, 34}, {71, 42}, 3);
      IconStyle::draw(canvas, brim, IconStyle::darker(Palette::flagRed, 0.15f));
      // Seven ribs, at x 34, 39 and so on up to 64.
      for (float x = 34; x < 68; x += 5)
        canvas.fill(S::line({x, 35.5f}, {x, 40.5f}, 1.0f), Color{0, 0, 0, 0.25f});
      break;
    }
    case Hat::Bandana: {
      S cloth = S::ellipse({50, 38}, {21, 13}) & S::rectangle({0, 0}, {100, 42});
      IconStyle::draw(canvas, cloth, Palette::flagBlue);
      for (Vector2 dot :
           {Vector2{40, 33}, Vector2{50, 30}, Vector2{60, 33}, Vector2{45, 38}, Vector2{56, 38}}) {
        canvas.fill(S::circle(dot, 1.5f), Palette::white);
      }
      IconStyle::draw(canvas, S::polygon({{68, 38}, {80, 44}, {76, 52}}), Palette::flagBlue, 2.0f);
      // Hangs just under the ear on the picture's left, whose foot is at 54 + 6 = 60.
      canvas.fillOutlined(S::ring({30.5f, 62}, 2.6f, 1.4f), Palette::gold, IconStyle::kInk, 0.8f);
      break;
    }
    case Hat::Tricorn: {
      for (float x : {31.0f, 69.0f})
        IconStyle::draw(canvas, S::ellipse({x, 58}, {4.5f, 12}), crew.hair, 1.8f);
      S hatShape = S::polygon({{18, 40}, {50, 22}, {82, 40}, {50, 34}});
      S crown = S::ellipse({50, 31}, {14, 9});
      // The crown goes under the brim, which hides its lower part.
      IconStyle::draw(canvas, crown, IconStyle::darker(Palette::bark, 0.2f));
      IconStyle::draw(canvas, hatShape.grown(1.5f), Palette::bark);
      canvas.fill(S::polyline({{20, 40}, {50, 34}, {80, 40}}, 1.6f), Palette::gold);
      break;
    }
    case Hat::Toque: {
      S band = S::rectangle({33, 30}, {67, 38}, 2);
      S puff = S::circle({40, 20}, 10) | S::circle({60, 20}, 10) | S::circle({50, 14}, 11) |
               S::rectangle({35, 18}, {65, 32});
      IconStyle::draw(canvas, puff, Palette::white);
      IconStyle::draw(canvas, band, IconStyle::darker(Palette::white, 0.08f));
      break;
    }
  }
}

// Must run before face() and hat(). At y 40 the hair reaches from about 31.5 to 68.5 and the head
// from 34 to 66, so a narrow tuft stays visible on each side below the hat's band.
void hairUnderHat(IconCanvas& canvas, const Crew& crew) {
  if (crew.hat == Hat::SailorCap || crew.hat == Hat::Toque) {
    IconStyle::draw(canvas, S::ellipse({50, 38}, {19, 9}) & S::rectangle({0, 0}, {100, 42}), crew.hair, 2.0f);
  }
}

}  // namespace

void CrewPortraits::draw(IconCanvas& canvas, int crew) {
  const Crew& c = kCrews[std::clamp(crew, 0, kCount - 1)];
  S frame = S::circle({50, 50}, 44);
  IconStyle::shadow(canvas, frame, {1.5f, 2.5f});
  canvas.fill(frame, Paint(IconStyle::lighter(c.background, 0.2f), IconStyle::darker(c.background, 0.15f),
                           {50, 6}, {50, 94}));
  body(canvas, frame, c);
  hairUnderHat(canvas, c);
  face(canvas, c);
  beard(canvas, c);
  hat(canvas, c);
  // Comes last to cover the seam at the frame's edge. Hats are not cut to the frame: the toque's
  // top reaches y 3, above the frame's top at 6, and the ring crosses it.
  canvas.fillOutlined(S::ring({50, 50}, 45, 5),
                      Paint(Palette::brass, IconStyle::darker(Palette::brass, 0.35f), {50, 0}, {50, 100}),
                      IconStyle::kInk, 1.4f);
}

}  // namespace bs
