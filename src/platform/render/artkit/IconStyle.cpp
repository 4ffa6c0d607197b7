/*
 * Gives the icons their shared shading, ink outline, shadow and gleam, with draw() combining
 * shade() and the canvas's outlined fill.
 */
#include "platform/render/artkit/IconStyle.h"

#include <algorithm>

namespace bs {

// The white blended in carries the colour's own alpha, so the opacity does not change.
Color IconStyle::lighter(Color c, float amount) { return Color::lerp(c, {1, 1, 1, c.a}, amount); }

Color IconStyle::darker(Color c, float amount) { return Color::lerp(c, {0, 0, 0, c.a}, amount); }

Paint IconStyle::shade(const VectorShape& shape, Color base, float amount) {
  // Both ends have x 0, which makes the blend purely vertical.
  return {lighter(base, amount), darker(base, amount), {0, shape.min().y}, {0, shape.max().y}};
}

void IconStyle::draw(IconCanvas& canvas, const VectorShape& shape, Color base, float outline) {
  canvas.fillOutlined(shape, shade(shape, base), kInk, outline);
}

void IconStyle::shadow(IconCanvas& canvas, const VectorShape& shape, Vector2 offset) {
  canvas.fill(shape.grown(1.5f).moved(offset), Color{0, 0, 0, 0.28f});
}

void IconStyle::gleam(IconCanvas& canvas, const VectorShape& shape, float opacity) {
  canvas.fill(shape, Color{1, 1, 1, 1}, std::clamp(opacity, 0.0f, 1.0f));
}

}  // namespace bs
