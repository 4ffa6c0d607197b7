/*
 * Draws each building as a stack of flat shapes on a 100-unit canvas where y grows downward, so a
 * smaller y is higher up. Later shapes cover earlier ones, which makes the order of calls part of
 * every picture: usually ground first, then shadow, body, roof and details. Most buildings stand
 * on the line y = 84, which the ground, house and door helpers share. No state is kept between
 * pictures; all of it goes straight to the canvas passed in.
 */
#include "platform/render/artkit/BuildingIcons.h"

#include <cmath>

#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

constexpr Color kWater{0.22f, 0.52f, 0.72f};

// The patch of grass every building stands on.
void ground(IconCanvas& canvas, Color color = Palette::grass) {
  // The ellipse is centred on y = 84, the foot of the walls, and spans y 73 to 95, so a building
  // stands in the middle of its patch with grass showing in front and behind.
  S patch = S::ellipse({50, 84}, {44, 11});
  IconStyle::shadow(canvas, patch, {1.5f, 2.0f});
  canvas.fillOutlined(patch, IconStyle::shade(patch, color, 0.2f), IconStyle::kInk, 2.4f);
}

// A gabled house front: walls from (x0, top) to (x1, 84), the roof rising to `ridge`.
void house(IconCanvas& canvas, float x0, float x1, float top, float ridge, Color walls, Color roof) {
  // The gable overhangs the walls by 5 on each side and starts 1 below their top, so no gap shows
  // at the eaves. For the farm (16, 62, 48, 24) the roof corners are (11, 49), (39, 24) and (67,
  // 49). One shadow is cast for walls and roof together, before either is drawn, so the roof
  // throws none onto the walls.
  S body = S::rectangle({x0, top}, {x1, 84});
  S gable = S::polygon({{x0 - 5, top + 1}, {(x0 + x1) * 0.5f, ridge}, {x1 + 5, top + 1}});
  IconStyle::shadow(canvas, body | gable);
  IconStyle::draw(canvas, body, walls);
  IconStyle::draw(canvas, gable, roof);
}

void door(IconCanvas& canvas, float x, float top, float width) {
  // Only the left edge, top and width are free; the foot is fixed at 84, in line with the walls of
  // house().
  S shape = S::rectangle({x, top}, {x + width, 84}, 2.0f);
  canvas.fillOutlined(shape, Palette::darkWood, IconStyle::kInk, 2.0f);
}

void window(IconCanvas& canvas, Vector2 min, Vector2 max) {
  S pane = S::rectangle(min, max, 1.0f);
  canvas.fillOutlined(pane, Palette::windowLight, IconStyle::kInk, 1.8f);
  canvas.fill(S::line({(min.x + max.x) * 0.5f, min.y}, {(min.x + max.x) * 0.5f, max.y}, 1.2f), IconStyle::kInk);
}

// Battlements along the top of a wall from x0 to x1.
S crenellated(float x0, float x1, float top, float bottom, int merlons) {
  S wall = S::rectangle({x0, top}, {x1, bottom});
  // Merlons and gaps share one width, and the row both starts and ends with a merlon, hence
  // merlons * 2 - 1 parts. The fort's tower, 36 to 64 with 3 merlons, gives 28 / 5 = 5.6, so they
  // start at 36, 47.2 and 58.4 and the last ends at 64.
  float step = (x1 - x0) / static_cast<float>(merlons * 2 - 1);
  for (int i = 0; i < merlons; ++i) {
    float left = x0 + step * static_cast<float>(i * 2);
    // Each merlon reaches 1 below the wall's top, so the union is one solid shape and gets a
    // single outline.
    wall = wall | S::rectangle({left, top - 6}, {left + step, top + 1});
  }
  return wall;
}

}  // namespace

void BuildingIcons::farm(IconCanvas& canvas) {
  ground(canvas);
  for (int i = 0; i < 4; ++i) {
    float x = 68.0f + 6.0f * static_cast<float>(i);
    S stalk = S::line({x, 82}, {x + 2, 56}, 2.0f);
    canvas.fillOutlined(stalk, Palette::wheat, IconStyle::kInk, 1.2f);
    S ear = S::ellipse({x + 2, 54}, {2.6f, 6.0f}, 8);
    canvas.fillOutlined(ear, IconStyle::shade(ear, Palette::gold, 0.2f), IconStyle::kInk, 1.4f);
  }
  house(canvas, 16, 62, 48, 24, Palette::barnRed, Palette::roofSlate);
  // The loft hatch and the door are both centred on x = 39, right under the ridge, which house()
  // puts midway between 16 and 62.
  S loft = S::rectangle({33, 36}, {45, 46}, 1);
  canvas.fillOutlined(loft, Palette::darkWood, IconStyle::kInk, 1.6f);
  door(canvas, 29, 60, 20);
  // The cross runs between the corners of the door drawn just before; move the door and these four
  // points must follow.
  canvas.fill(S::line({29, 60}, {49, 84}, 2.0f) | S::line({49, 60}, {29, 84}, 2.0f), Palette::plaster);
}

void BuildingIcons::sawmill(IconCanvas& canvas) {
  ground(canvas);
  house(canvas, 14, 58, 50, 30, Palette::wood, Palette::darkWood);
  // The plank seams come before the door, which then hides the lower part of those at x = 30 and
  // 38.
  for (float x : {22.0f, 30.0f, 38.0f, 46.0f}) canvas.fill(S::line({x, 52}, {x, 82}, 1.2f), IconStyle::darker(Palette::wood, 0.3f));
  door(canvas, 28, 64, 16);
  Vector2 hub{70, 54};
  S blade = S::star(hub, 14, 19, 15.5f);
  IconStyle::shadow(canvas, blade);
  canvas.fillOutlined(blade, IconStyle::shade(blade, Palette::lightStone, 0.25f), IconStyle::kInk, 2.0f);
  canvas.fillOutlined(S::circle(hub, 4.5f), Palette::iron, IconStyle::kInk, 1.6f);
  IconStyle::gleam(canvas, S::arc(hub, 11, 200, 260, 1.8f), 0.6f);
  // The logs go on after the saw, whose teeth reach down to y = 73, so the upper log covers the
  // bottom of the blade. Each log is 7 high, from y - 4 to y + 3, which puts its middle, and the
  // round cut end, at y - 0.5.
  for (float y : {78.0f, 71.0f}) {
    S log = S::rectangle({58, y - 4}, {92, y + 3}, 3.5f);
    IconStyle::draw(canvas, log, Palette::bark, 1.8f);
    canvas.fillOutlined(S::circle({90, y - 0.5f}, 3.5f), Palette::cutWood, IconStyle::kInk, 1.4f);
  }
}

void BuildingIcons::market(IconCanvas& canvas) {
  ground(canvas, Palette::sand);
  S counter = S::rectangle({18, 58}, {82, 82}, 2);
  IconStyle::shadow(canvas, counter);
  IconStyle::draw(canvas, counter, Palette::lightWood);
  canvas.fill(S::line({22, 66}, {78, 66}, 1.4f), IconStyle::darker(Palette::lightWood, 0.3f));
  // The posts start at y = 34 but the awning, drawn later, reaches down to 38, so their tops are
  // hidden behind it.
  for (float x : {20.0f, 78.0f}) IconStyle::draw(canvas, S::rectangle({x, 34}, {x + 3, 58}), Palette::darkWood, 1.6f);
  S awning = S::polygon({{12, 38}, {24, 20}, {76, 20}, {88, 38}});
  IconStyle::shadow(canvas, awning);
  canvas.fillOutlined(awning, Palette::white, IconStyle::kInk, 2.4f);
  // The awning is 76 wide at the bottom and 52 at the top, so five stripes take 15.2 and 10.4 each
  // and lean with its sides. Only stripes 0, 2 and 4 are painted; the white cloth shows as the
  // other two. Shrinking each by 1 keeps the red off the outline.
  for (int i = 0; i < 5; i += 2) {
    float a = 12.0f + 15.2f * static_cast<float>(i);
    float b = 24.0f + 10.4f * static_cast<float>(i);
    canvas.fill(S::polygon({{a, 38}, {b, 20}, {b + 10.4f, 20}, {a + 15.2f, 38}}).grown(-1.0f), Palette::flagRed);
  }
  for (int i = 0; i < 6; ++i) {
    float x = 16.0f + 14.0f * static_cast<float>(i);
    canvas.fillOutlined(S::circle({x + 7, 39}, 7) & S::rectangle({x, 38}, {x + 14, 47}),
                        i % 2 ? Palette::white : Palette::flagRed, IconStyle::kInk, 1.6f);
  }
  canvas.fillOutlined(S::circle({36, 54}, 5), Color{0.86f, 0.3f, 0.2f}, IconStyle::kInk, 1.6f);
  canvas.fillOutlined(S::circle({46, 55}, 4.5f), Color{0.95f, 0.7f, 0.2f}, IconStyle::kInk, 1.6f);
  canvas.fillOutlined(S::circle({60, 54}, 5), Color{0.5f, 0.72f, 0.28f}, IconStyle::kInk, 1.6f);
}

void BuildingIcons::quarry(IconCanvas& canvas) {
  ground(canvas, Palette::soil);
  S face = S::polygon({{10, 82}, {16, 40}, {30, 26}, {48, 22}, {66, 30}, {78, 24}, {90, 44}, {92, 82}});
  IconStyle::shadow(canvas, face);
  IconStyle::draw(canvas, face, Palette::rock);
  canvas.fill(S::polyline({{18, 52}, {40, 46}, {62, 52}, {86, 48}}, 1.6f), IconStyle::darker(Palette::rock, 0.3f));
  canvas.fill(S::polyline({{22, 36}, {42, 32}, {58, 38}}, 1.4f), IconStyle::darker(Palette::rock, 0.3f));
  struct Block {
    Vector2 min, max;
    Color color;
  };
  // The last block is painted over the other two, and its bottom at y = 66 rests on the top of the
  // first.
  const Block blocks[] = {{{24, 66}, {46, 82}, Palette::lightStone},
                          {{48, 68}, {66, 82}, Palette::stone},
                          {{34, 54}, {54, 66}, Palette::lightStone}};
  for (const Block& b : blocks) {
    S shape = S::rectangle(b.min, b.max, 1.5f);
    canvas.fillOutlined(shape, IconStyle::shade(shape, b.color, 0.2f), IconStyle::kInk, 2.0f);
  }
  IconStyle::draw(canvas, S::line({70, 82}, {84, 58}, 3.4f), Palette::wood, 1.6f);
  // The pick's head is the upper part of a circle: its top lies at 66 - 9 = 57, right at the
  // handle's end at y = 58.
  IconStyle::draw(canvas, S::arc({84, 66}, 9, 240, 330, 3.6f), Palette::iron, 1.6f);
}

void BuildingIcons::tavern(IconCanvas& canvas) {
  ground(canvas);
  house(canvas, 14, 66, 44, 18, Palette::plaster, Palette::thatch);
  // The timbers follow the walls given to house(): posts at both edges and the middle, a rail at y
  // = 62, and two braces meeting where the middle post crosses the rail. They are painted on the
  // finished walls, so changing the house means moving them too.
  for (float x : {14.0f, 40.0f, 66.0f}) canvas.fill(S::line({x, 44}, {x, 84}, 2.4f), Palette::darkWood);
  canvas.fill(S::line({14, 62}, {66, 62}, 2.4f), Palette::darkWood);
  canvas.fill(S::line({14, 44}, {40, 62}, 1.8f) | S::line({66, 44}, {40, 62}, 1.8f), Palette::darkWood);
  window(canvas, {20, 66}, {32, 76});
  door(canvas, 46, 66, 14);
  IconStyle::draw(canvas, S::line({66, 46}, {86, 46}, 2.6f), Palette::darkWood, 1.4f);
  S sign = S::rectangle({74, 50}, {92, 70}, 2);
  canvas.fillOutlined(sign, Palette::lightWood, IconStyle::kInk, 2.0f);
  S mug = S::rectangle({78, 55}, {86, 66}, 1.0f) | S::ring({87, 60}, 3, 1.8f);
  canvas.fillOutlined(mug, Palette::brass, IconStyle::kInk, 1.2f);
  // The foam is filled last, over the top of the mug and its outline.
  canvas.fill(S::rectangle({78, 54}, {86, 57}, 1.0f), Palette::white);
}

void BuildingIcons::mine(IconCanvas& canvas) {
  ground(canvas);
  // The full ellipse would reach down to y = 106; cutting it at 84 gives the hill a flat foot on
  // the ground line.
  S hill = S::ellipse({46, 70}, {40, 36}) & S::rectangle({0, 20}, {100, 84});
  IconStyle::shadow(canvas, hill);
  IconStyle::draw(canvas, hill, Palette::darkGrass);
  canvas.fill(S::ellipse({40, 50}, {10, 5}), IconStyle::lighter(Palette::darkGrass, 0.2f));
  S mouth = S::circle({46, 66}, 14) & S::rectangle({30, 50}, {62, 84});
  canvas.fillOutlined(mouth, Palette::opening, IconStyle::kInk, 2.0f);
  S props = S::rectangle({30, 54}, {34, 84}) | S::rectangle({58, 54}, {62, 84}) | S::rectangle({28, 50}, {64, 55});
  IconStyle::draw(canvas, props, Palette::wood, 1.8f);
  S cart = S::polygon({{66, 62}, {92, 62}, {88, 76}, {70, 76}});
  IconStyle::draw(canvas, cart, Palette::iron, 2.0f);
  canvas.fillOutlined(S::circle({73, 62}, 4) | S::circle({80, 60}, 4.5f) | S::circle({86, 62}, 3.5f), Palette::ore,
                      IconStyle::kInk, 1.4f);
  // With centre 79 and radius 4 the wheels reach y = 83, just touching the rail, a 1.6-wide line
  // along y = 84.
  for (float x : {74.0f, 85.0f}) canvas.fillOutlined(S::circle({x, 79}, 4), Palette::blackIron, IconStyle::kInk, 1.4f);
  canvas.fill(S::line({60, 84}, {96, 84}, 1.6f), Palette::iron);
}

void BuildingIcons::forge(IconCanvas& canvas) {
  ground(canvas);
  S chimney = S::rectangle({50, 14}, {60, 40});
  S smoke = S::circle({57, 9}, 5) | S::circle({64, 5}, 4) | S::circle({70, 3}, 3);
  // The three puffs overlap and are partly transparent, so they are joined and filled once;
  // separate fills would show darker patches where they meet.
  canvas.fill(smoke, Color{0.75f, 0.75f, 0.76f, 0.85f});
  // The chimney comes before the house so that the roof covers its foot. At x = 60 the roof's
  // slope is at about y = 39.5, only just above the chimney's end at 40, so a shorter chimney or a
  // lower roof would leave a gap.
  IconStyle::draw(canvas, chimney, Palette::darkStone, 2.0f);
  house(canvas, 12, 64, 44, 26, Palette::stone, Palette::roofRed);
  canvas.fill(S::line({12, 58}, {64, 58}, 1.2f) | S::line({12, 70}, {64, 70}, 1.2f), IconStyle::darker(Palette::stone, 0.25f));
  S hearth = S::circle({38, 72}, 10) & S::rectangle({26, 62}, {50, 84});
  canvas.fillOutlined(hearth, Paint(Palette::lampLight, Palette::ember, {38, 64}, {38, 84}), IconStyle::kInk, 2.0f);
  S anvil = S::polygon({{68, 60}, {94, 60}, {94, 64}, {86, 66}, {84, 74}, {90, 80}, {72, 80}, {78, 74}, {76, 66}, {66, 64}});
  IconStyle::shadow(canvas, anvil);
  IconStyle::draw(canvas, anvil, Palette::iron, 2.0f);
  IconStyle::gleam(canvas, S::line({71, 61.5f}, {90, 61.5f}, 1.2f), 0.6f);
}

void BuildingIcons::fort(IconCanvas& canvas) {
  ground(canvas);
  S wall = crenellated(10, 90, 54, 84, 6);
  S tower = crenellated(36, 64, 30, 84, 3);
  // The shadow is taken from both parts at once, so the tower casts none on the wall it is drawn
  // over.
  IconStyle::shadow(canvas, wall | tower);
  IconStyle::draw(canvas, wall, Palette::stone);
  IconStyle::draw(canvas, tower, Palette::lightStone);
  S gate = (S::circle({50, 72}, 8) & S::rectangle({42, 64}, {58, 84})) | S::rectangle({42, 72}, {58, 84});
  canvas.fillOutlined(gate, Palette::darkWood, IconStyle::kInk, 2.0f);
  canvas.fill(S::rectangle({46, 38}, {54, 48}, 3), Palette::opening);
  // The pole starts at y = 24, the top of the tower's middle merlon: the wall top at 30 less the 6
  // a merlon rises.
  canvas.fill(S::line({50, 24}, {50, 6}, 1.8f), Palette::darkWood);
  S flag = S::polygon({{51, 6}, {68, 10}, {51, 15}});
  canvas.fillOutlined(flag, Palette::flagBlue, IconStyle::kInk, 1.4f);
}

void BuildingIcons::port(IconCanvas& canvas) {
  // The only building without ground(): the sea takes the place of the grass, and the piles stand
  // in it.
  S sea = S::ellipse({50, 82}, {46, 12});
  canvas.fillOutlined(sea, IconStyle::shade(sea, kWater, 0.2f), IconStyle::kInk, 2.2f);
  canvas.fill(S::arc({30, 86}, 6, 200, 340, 1.4f) | S::arc({64, 88}, 6, 200, 340, 1.4f), Palette::white, 0.8f);
  // The piles begin at y = 62, under the deck's lower edge at 63, and are drawn first so the deck
  // hides their tops.
  for (float x : {18.0f, 34.0f, 50.0f, 66.0f}) IconStyle::draw(canvas, S::rectangle({x, 62}, {x + 4, 84}), Palette::tarredWood, 1.6f);
  S deck = S::rectangle({12, 56}, {76, 63}, 1.5f);
  IconStyle::shadow(canvas, deck);
  IconStyle::draw(canvas, deck, Palette::deck);
  S mast = S::rectangle({72, 14}, {77, 56});
  S jib = S::polygon({{74, 16}, {96, 24}, {96, 28}, {74, 22}});
  IconStyle::draw(canvas, mast | jib, Palette::wood, 2.0f);
  canvas.fill(S::line({94, 28}, {94, 44}, 1.2f), Palette::rope);
  S hook = S::arc({92, 47}, 3, 300, 180, 1.8f);
  canvas.fill(hook, Palette::iron);
  S crate = S::rectangle({22, 46}, {34, 56}, 1.0f);
  canvas.fillOutlined(crate, Palette::lightWood, IconStyle::kInk, 1.6f);
  S barrel = S::rectangle({40, 44}, {50, 56}, 3.0f);
  canvas.fillOutlined(barrel, Palette::wood, IconStyle::kInk, 1.6f);
}

void BuildingIcons::lighthouse(IconCanvas& canvas) {
  ground(canvas, Palette::rock);
  // Both beams start at (50, 20), the centre of the lamp. They are drawn before the tower and
  // lamp, which cover the point where they meet.
  S beam = S::polygon({{50, 20}, {4, 6}, {4, 30}}) | S::polygon({{50, 20}, {96, 6}, {96, 30}});
  canvas.fill(beam, Color{1.0f, 0.92f, 0.55f, 0.45f});
  S tower = S::polygon({{38, 84}, {43, 30}, {57, 30}, {62, 84}});
  IconStyle::shadow(canvas, tower);
  IconStyle::draw(canvas, tower, Palette::white);
  for (float y : {40.0f, 62.0f}) {
    // Cutting the band out of the tower makes it follow the tapering sides; the shrink by 1 then
    // leaves the tower's outline clear.
    S band = tower & S::rectangle({30, y}, {70, y + 10});
    canvas.fill(band.grown(-1.0f), Palette::flagRed);
  }
  // The gallery spans y 26 to 31, hiding the tower's top edge at 30 and giving the lamp, whose
  // foot is at 26, something to stand on.
  canvas.fillOutlined(S::rectangle({40, 26}, {60, 31}), Palette::iron, IconStyle::kInk, 1.6f);
  S lamp = S::rectangle({43, 14}, {57, 26}, 1.5f);
  canvas.fillOutlined(lamp, Palette::lampLight, IconStyle::kInk, 2.0f);
  S cap = S::polygon({{41, 15}, {50, 6}, {59, 15}});
  canvas.fillOutlined(cap, Palette::flagRed, IconStyle::kInk, 2.0f);
  door(canvas, 46, 74, 8);
}

}  // namespace bs
