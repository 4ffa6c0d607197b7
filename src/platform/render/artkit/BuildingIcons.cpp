#include "platform/render/artkit/BuildingIcons.h"

#include <tuple>

#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

// The patch of grass every building stands on.
void ground(IconCanvas& canvas) {
  S patch = S::ellipse({50, 84}, {42, 9});
  canvas.fillOutlined(patch, IconStyle::shade(patch, Palette::grass, 0.1f), IconStyle::kInk, 2.0f);
}

S box(float x0, float y0, float x1, float y1) { return S::rectangle({x0, y0}, {x1, y1}); }

// Only the ink edge, over parts already painted inside the shape.
void inkEdge(IconCanvas& canvas, const S& shape, float width = IconStyle::kOutline) {
  canvas.fill(shape.grown(width * 0.5f) - shape.grown(-width * 0.5f), IconStyle::kInk);
}

void window(IconCanvas& canvas, float x, float y, float size = 8.0f) {
  IconStyle::draw(canvas, box(x, y, x + size, y + size), Palette::windowLight, 2.0f);
}

}  // namespace

void BuildingIcons::farm(IconCanvas& canvas) {
  ground(canvas);
  S barn = box(24, 50, 76, 84);
  IconStyle::shadow(canvas, barn);
  IconStyle::draw(canvas, barn, Palette::barnRed);
  IconStyle::draw(canvas, S::polygon({{18, 53}, {50, 24}, {82, 53}}), Palette::roofSlate);
  S door = box(41, 62, 59, 84);
  IconStyle::draw(canvas, door, Palette::plaster, 2.5f);
  canvas.fill(S::line({42, 63}, {58, 83}, 2.2f), Palette::barnRed);
  canvas.fill(S::line({58, 63}, {42, 83}, 2.2f), Palette::barnRed);
  IconStyle::draw(canvas, S::circle({50, 42}, 4.5f), Palette::plaster, 2.0f);
}

void BuildingIcons::sawmill(IconCanvas& canvas) {
  ground(canvas);
  S shed = box(16, 52, 64, 84);
  IconStyle::shadow(canvas, shed);
  IconStyle::draw(canvas, shed, Palette::wood);
  for (float x : {28.0f, 40.0f, 52.0f}) canvas.fill(S::line({x, 54}, {x, 83}, 1.4f), Palette::darkWood);
  IconStyle::draw(canvas, S::polygon({{10, 55}, {40, 36}, {70, 55}}), Palette::darkWood);
  for (auto [x, y] : {std::pair{74.0f, 78.0f}, {86.0f, 78.0f}, {80.0f, 67.0f}}) {
    IconStyle::draw(canvas, S::circle({x, y}, 6.5f), Palette::cutWood, 2.2f);
    canvas.fill(S::ring({x, y}, 3.0f, 1.0f), Palette::bark);
  }
  S blade = S::star({34, 28}, 12, 15, 11.5f) - S::circle({34, 28}, 3.5f);
  IconStyle::draw(canvas, blade, Palette::lightStone, 2.2f);
  IconStyle::gleam(canvas, blade);
}

void BuildingIcons::market(IconCanvas& canvas) {
  ground(canvas);
  for (float x : {22.0f, 78.0f}) IconStyle::draw(canvas, box(x - 2.5f, 44, x + 2.5f, 84), Palette::darkWood, 2.0f);
  S counter = box(16, 64, 84, 84);
  IconStyle::shadow(canvas, counter);
  IconStyle::draw(canvas, counter, Palette::wood);
  S awning = S::polygon({{12, 46}, {88, 46}, {82, 30}, {18, 30}});
  IconStyle::draw(canvas, awning, Palette::flagRed);
  for (float x : {26.0f, 44.0f, 62.0f}) canvas.fill(awning & box(x, 28, x + 9, 48), Palette::sailWhite);
  inkEdge(canvas, awning);
  for (auto [x, r] : {std::pair{34.0f, 7.0f}, {50.0f, 8.0f}, {66.0f, 7.0f}}) {
    S coin = S::circle({x, 64 - r}, r);
    IconStyle::draw(canvas, coin, Palette::gold, 2.0f);
  }
}

void BuildingIcons::quarry(IconCanvas& canvas) {
  ground(canvas);
  S cliff = S::polygon({{10, 84}, {18, 46}, {36, 30}, {60, 38}, {80, 28}, {92, 84}});
  IconStyle::shadow(canvas, cliff);
  IconStyle::draw(canvas, cliff, Palette::rock);
  canvas.fill(S::polyline({{24, 56}, {40, 50}, {52, 62}}, 1.6f), IconStyle::kInk);
  canvas.fill(S::polyline({{62, 48}, {74, 56}}, 1.6f), IconStyle::kInk);
  IconStyle::draw(canvas, box(26, 68, 46, 84), Palette::lightStone, 2.4f);
  IconStyle::draw(canvas, box(48, 72, 66, 84), Palette::lightStone, 2.4f);
  IconStyle::draw(canvas, S::line({66, 44}, {86, 70}, 3.5f), Palette::wood, 2.0f);
  IconStyle::draw(canvas, S::polygon({{56, 46}, {70, 36}, {82, 44}, {70, 41}}), Palette::iron, 2.0f);
}

void BuildingIcons::tavern(IconCanvas& canvas) {
  ground(canvas);
  S house = box(20, 50, 72, 84);
  IconStyle::shadow(canvas, house);
  IconStyle::draw(canvas, house, Palette::plaster);
  IconStyle::draw(canvas, S::polygon({{14, 53}, {46, 26}, {78, 53}}), Palette::thatch);
  IconStyle::draw(canvas, box(40, 64, 54, 84), Palette::darkWood, 2.4f);
  window(canvas, 26, 60);
  window(canvas, 58, 60);
  canvas.fill(S::line({72, 46}, {88, 46}, 2.4f), IconStyle::kInk);
  S sign = S::circle({84, 58}, 9);
  IconStyle::draw(canvas, sign, Palette::brass, 2.2f);
  canvas.fill(box(80, 53, 87, 63), Palette::darkWood);
  canvas.fill(S::ring({88, 58}, 2.5f, 1.5f), Palette::darkWood);
}

void BuildingIcons::mine(IconCanvas& canvas) {
  ground(canvas);
  S hill = S::polygon({{8, 84}, {30, 34}, {52, 26}, {74, 36}, {94, 84}});
  IconStyle::shadow(canvas, hill);
  IconStyle::draw(canvas, hill, Palette::darkStone);
  S mouth = S::rectangle({36, 52}, {64, 92}, 14) & box(30, 50, 70, 84);
  canvas.fillOutlined(mouth, Palette::opening, IconStyle::kInk, 2.0f);
  IconStyle::draw(canvas, box(32, 50, 68, 56), Palette::wood, 2.0f);
  for (float x : {34.0f, 62.0f}) IconStyle::draw(canvas, box(x, 54, x + 5, 84), Palette::wood, 2.0f);
  for (auto [x, y] : {std::pair{20.0f, 78.0f}, {80.0f, 78.0f}, {74.0f, 72.0f}}) {
    IconStyle::draw(canvas, S::circle({x, y}, 4.5f), Palette::ore, 1.8f);
  }
}

void BuildingIcons::forge(IconCanvas& canvas) {
  ground(canvas);
  IconStyle::draw(canvas, box(56, 22, 68, 46), Palette::darkStone, 2.4f);
  canvas.fill(S::circle({62, 18}, 5), Color{0.5f, 0.5f, 0.5f, 0.6f});
  canvas.fill(S::circle({68, 11}, 4), Color{0.6f, 0.6f, 0.6f, 0.45f});
  S smithy = box(18, 46, 74, 84);
  IconStyle::shadow(canvas, smithy);
  IconStyle::draw(canvas, smithy, Palette::stone);
  IconStyle::draw(canvas, S::polygon({{12, 50}, {46, 32}, {80, 50}}), Palette::roofSlate);
  S fire = S::rectangle({30, 62}, {52, 84}, 8);
  canvas.fillOutlined(fire, Palette::opening, IconStyle::kInk, 2.0f);
  canvas.fill(S::ellipse({41, 78}, {8, 5}), Palette::ember);
  canvas.fill(S::ellipse({41, 76}, {4, 3}), Palette::lampLight);
  S anvil = S::polygon({{70, 68}, {92, 68}, {86, 74}, {84, 74}, {86, 84}, {76, 84}, {78, 74}, {72, 74}});
  IconStyle::draw(canvas, anvil, Palette::iron, 2.2f);
  IconStyle::gleam(canvas, anvil);
}

void BuildingIcons::fort(IconCanvas& canvas) {
  ground(canvas);
  S wall = box(12, 52, 88, 84);
  for (float x : {12.0f, 28.0f, 64.0f, 80.0f}) wall = wall | box(x, 45, x + 8, 53);
  IconStyle::shadow(canvas, wall);
  IconStyle::draw(canvas, wall, Palette::stone);
  S tower = box(36, 30, 64, 84);
  for (float x : {36.0f, 46.0f, 56.0f}) tower = tower | box(x, 24, x + 8, 31);
  IconStyle::draw(canvas, tower, Palette::lightStone);
  S gate = S::rectangle({43, 60}, {57, 96}, 7) & box(40, 58, 60, 84);
  canvas.fillOutlined(gate, Palette::darkWood, IconStyle::kInk, 2.0f);
  canvas.fill(S::line({50, 24}, {50, 8}, 2.0f), IconStyle::kInk);
  IconStyle::draw(canvas, S::polygon({{51, 8}, {66, 12}, {51, 16}}), Palette::flagRed, 1.8f);
  for (float x : {20.0f, 74.0f}) canvas.fill(box(x, 62, x + 5, 70), Palette::opening);
}

void BuildingIcons::port(IconCanvas& canvas) {
  S water = S::ellipse({50, 82}, {44, 11});
  canvas.fillOutlined(water, IconStyle::shade(water, Palette::glass, 0.15f), IconStyle::kInk, 2.0f);
  for (float x : {24.0f, 44.0f, 64.0f}) IconStyle::draw(canvas, box(x, 66, x + 5, 88), Palette::darkWood, 2.0f);
  S pier = box(12, 60, 88, 68);
  IconStyle::shadow(canvas, pier);
  IconStyle::draw(canvas, pier, Palette::wood);
  for (float x : {30.0f, 50.0f, 70.0f}) canvas.fill(S::line({x, 61}, {x, 67}, 1.2f), Palette::darkWood);
  IconStyle::draw(canvas, S::line({26, 60}, {26, 20}, 4.0f), Palette::darkWood, 2.0f);
  IconStyle::draw(canvas, S::line({24, 22}, {62, 30}, 3.5f), Palette::darkWood, 2.0f);
  canvas.fill(S::line({60, 30}, {60, 44}, 1.4f), Palette::rope);
  IconStyle::draw(canvas, box(54, 44, 66, 54), Palette::lightWood, 2.0f);
  IconStyle::draw(canvas, S::rectangle({76, 52}, {84, 60}, 3), Palette::iron, 1.8f);
}

void BuildingIcons::lighthouse(IconCanvas& canvas) {
  ground(canvas);
  for (float end : {96.0f, 4.0f}) canvas.fill(S::polygon({{50, 24}, {end, 10}, {end, 36}}), Color{1.0f, 0.92f, 0.5f, 0.45f});
  S tower = S::polygon({{41, 34}, {59, 34}, {66, 84}, {34, 84}});
  IconStyle::shadow(canvas, tower);
  IconStyle::draw(canvas, tower, Palette::white);
  for (float y : {44.0f, 64.0f}) canvas.fill(tower & box(20, y, 80, y + 9), Palette::flagRed);
  inkEdge(canvas, tower);
  IconStyle::draw(canvas, box(36, 31, 64, 35), Palette::iron, 2.0f);
  IconStyle::draw(canvas, box(42, 18, 58, 31), Palette::lampLight, 2.2f);
  IconStyle::draw(canvas, S::polygon({{38, 19}, {50, 9}, {62, 19}}), Palette::flagRed, 2.2f);
  IconStyle::draw(canvas, box(46, 72, 54, 84), Palette::darkWood, 2.0f);
}

void BuildingIcons::escortShip(IconCanvas& canvas) {
  S sea = S::ellipse({50, 84}, {44, 8});
  canvas.fill(sea, Color{0.35f, 0.6f, 0.8f, 0.7f});
  S hull = S::polygon({{10, 66}, {90, 66}, {80, 82}, {22, 82}});
  IconStyle::shadow(canvas, hull);
  IconStyle::draw(canvas, hull, Palette::darkWood);
  canvas.fill(hull & box(0, 66, 100, 70), Palette::navyBlue);
  for (float x : {36.0f, 62.0f}) IconStyle::draw(canvas, S::line({x, 66}, {x, 16}, 3.0f), Palette::darkWood, 1.6f);
  for (auto [x, top, bottom] : {std::tuple{36.0f, 20.0f, 60.0f}, {62.0f, 24.0f, 60.0f}}) {
    S sail = S::polygon({{x - 13, top}, {x + 13, top}, {x + 15, bottom}, {x - 15, bottom}});
    IconStyle::draw(canvas, sail, Palette::sailWhite, 2.2f);
    canvas.fill(sail & box(0, bottom - 5, 100, bottom), Palette::flagBlue);
  }
  for (int band = 0; band < 3; ++band) {
    const Color colors[] = {Palette::white, Palette::flagBlue, Palette::flagRed};
    canvas.fill(box(62, 8 + 3.0f * band, 76, 11 + 3.0f * band), colors[band]);
  }
  inkEdge(canvas, box(62, 8, 76, 17), 1.4f);
}

void BuildingIcons::unknown(IconCanvas& canvas) {
  S disc = S::circle({50, 50}, 36);
  IconStyle::shadow(canvas, disc);
  IconStyle::draw(canvas, disc, Palette::plaster);
  canvas.fill(S::ring({50, 50}, 30, 1.5f), IconStyle::darker(Palette::plaster, 0.2f));
  S mark = S::arc({50, 40}, 11, 180, 90, 7) | S::line({50, 51}, {50, 58}, 7);
  canvas.fill(mark, IconStyle::kInk);
  canvas.fill(S::circle({50, 70}, 4.5f), IconStyle::kInk);
}

}  // namespace bs
