/*
 * Each picture is painted back to front in a square about 100 units wide with y growing downward,
 * so a later fill covers the earlier ones. Large parts go through the shared style calls, while
 * small details are clipped or filled straight onto them. Reordering the calls changes what stays
 * visible.
 */
#include "platform/render/artkit/PortIcons.h"

#include <tuple>

#include "platform/render/artkit/IconStyle.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

using S = VectorShape;

S box(float x0, float y0, float x1, float y1) { return S::rectangle({x0, y0}, {x1, y1}); }

// Only the ink edge, over parts already painted inside the shape.
void inkEdge(IconCanvas& canvas, const S& shape, float width = IconStyle::kOutline) {
  // The shape grown by half the width minus the shape shrunk by half leaves a band centred on the
  // contour: a width of 1.4 reaches 0.7 to each side.
  canvas.fill(shape.grown(width * 0.5f) - shape.grown(-width * 0.5f), IconStyle::kInk);
}

}  // namespace

void PortIcons::escortShip(IconCanvas& canvas) {
  S sea = S::ellipse({50, 84}, {44, 8});
  canvas.fill(sea, Color{0.35f, 0.6f, 0.8f, 0.7f});
  S hull = S::polygon({{10, 66}, {90, 66}, {80, 82}, {22, 82}});
  IconStyle::shadow(canvas, hull);
  IconStyle::draw(canvas, hull, Palette::darkWood);
  // Intersecting with the hull makes the stripe follow the slanted sides instead of sticking out
  // past them.
  canvas.fill(hull & box(0, 66, 100, 70), Palette::navyBlue);
  for (float x : {36.0f, 62.0f}) IconStyle::draw(canvas, S::line({x, 66}, {x, 16}, 3.0f), Palette::darkWood, 1.6f);
  for (auto [x, top, bottom] : {std::tuple{36.0f, 20.0f, 60.0f}, {62.0f, 24.0f, 60.0f}}) {
    S sail = S::polygon({{x - 13, top}, {x + 13, top}, {x + 15, bottom}, {x - 15, bottom}});
    IconStyle::draw(canvas, sail, Palette::sailWhite, 2.2f);
    canvas.fill(sail & box(0, bottom - 5, 100, bottom), Palette::flagBlue);
  }
  // The bands cover y 8 to 11, 11 to 14 and 14 to 17, exactly the box inked afterwards.
  for (int band = 0; band < 3; ++band) {
    const Color colors[] = {Palette::white, Palette::flagBlue, Palette::flagRed};
    canvas.fill(box(62, 8 + 3.0f * band, 76, 11 + 3.0f * band), colors[band]);
  }
  inkEdge(canvas, box(62, 8, 76, 17), 1.4f);
}

void PortIcons::unknown(IconCanvas& canvas) {
  S disc = S::circle({50, 50}, 36);
  IconStyle::shadow(canvas, disc);
  IconStyle::draw(canvas, disc, Palette::plaster);
  canvas.fill(S::ring({50, 50}, 30, 1.5f), IconStyle::darker(Palette::plaster, 0.2f));
  S mark = S::arc({50, 40}, 11, 180, 90, 7) | S::line({50, 51}, {50, 58}, 7);
  canvas.fill(mark, IconStyle::kInk);
  canvas.fill(S::circle({50, 70}, 4.5f), IconStyle::kInk);
}

}  // namespace bs
