#pragma once

#include "platform/core/Color.h"
#include "platform/render/artkit/IconCanvas.h"
#include "platform/render/artkit/VectorShape.h"

namespace bs {

// The common look of the icons: shapes with a dark ink outline, shaded lighter at the top,
// over a soft shadow. Sizes in design units (an icon is 100 across).
class IconStyle {
 public:
  static constexpr Color kInk{0.14f, 0.11f, 0.10f};
  static constexpr float kOutline = 3.0f;  // ink line width, 1 to 5 units

  static Color lighter(Color c, float amount);
  static Color darker(Color c, float amount);
  // Lighter at the top of the shape's box, darker at its foot.
  static Paint shade(const VectorShape& shape, Color base, float amount = 0.18f);
  // Outlined and shaded: how every pictogram part is drawn.
  static void draw(IconCanvas& canvas, const VectorShape& shape, Color base, float outline = kOutline);
  // A translucent shadow of the shape, offset down and to the right.
  static void shadow(IconCanvas& canvas, const VectorShape& shape, Vector2 offset = {2.0f, 3.0f});
  // A thin pale gleam, for metal and glass.
  static void gleam(IconCanvas& canvas, const VectorShape& shape, float opacity = 0.55f);
};

}  // namespace bs
