/*
 * Rasterises shapes into a float buffer and converts it to bytes at the end. The constructor fixes
 * the scale and offsets between design units and pixels; fill() uses them to visit the pixels near
 * a shape and blend its paint over what is there. Colours stay multiplied by alpha until image()
 * divides them out.
 */
#include "platform/render/artkit/IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace bs {

Color Paint::at(Vector2 p) const {
  Vector2 span = end - start;
  float lengthSquared = span.x * span.x + span.y * span.y;
  if (lengthSquared <= 0.0f) return from;
  // Projects p onto the span: from y 20 to y 80, a point at y 35 gives 15 * 60 / 3600 = 0.25.
  float t = ((p.x - start.x) * span.x + (p.y - start.y) * span.y) / lengthSquared;
  return Color::lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

// For 256 by 128 pixels the unit is 1.28 and offsetX_ is 64, so left() is -50 and right() is 150.
// The sizes are at least 1, which keeps unit_ above zero for the divisions.
IconCanvas::IconCanvas(int pixelWidth, int pixelHeight)
    : width_(std::max(pixelWidth, 1)),
      height_(std::max(pixelHeight, 1)),
      unit_(static_cast<float>(std::min(width_, height_)) / 100.0f),
      offsetX_((static_cast<float>(width_) - 100.0f * unit_) * 0.5f),
      offsetY_((static_cast<float>(height_) - 100.0f * unit_) * 0.5f),
      premultiplied_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

void IconCanvas::fill(const VectorShape& shape, const Paint& paint, float opacity) {
  // Only the pixels the shape's box touches, one pixel of fringe each side; clamped as floats
  // first so that a huge or broken box cannot overflow.
  auto span = [](float from, float to, int size, int& low, int& high) {
    // A shape wholly outside the picture still clamps to an edge row or column; its coverage there
    // is zero, so nothing is painted.
    float lo = std::clamp(std::floor(from) - 1.0f, 0.0f, static_cast<float>(size - 1));
    float hi = std::clamp(std::ceil(to) + 1.0f, 0.0f, static_cast<float>(size - 1));
    if (!(from <= to)) lo = 1.0f, hi = 0.0f;  // empty or NaN: nothing to do
    low = static_cast<int>(lo);
    high = static_cast<int>(hi);
  };
  int x0, x1, y0, y1;
  span(shape.min().x * unit_ + offsetX_, shape.max().x * unit_ + offsetX_, width_, x0, x1);
  span(shape.min().y * unit_ + offsetY_, shape.max().y * unit_ + offsetY_, height_, y0, y1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Vector2 p{(static_cast<float>(x) + 0.5f - offsetX_) / unit_,
                (static_cast<float>(y) + 0.5f - offsetY_) / unit_};
      // Signed distance in pixels gives the share of the pixel inside the edge.
      float coverage = std::clamp(0.5f - shape.distance(p) * unit_, 0.0f, 1.0f);
      // Written as a negation so that a NaN coverage is skipped too.
      if (!(coverage > 0.0f)) continue;
      Color c = paint.at(p);
      float a = std::clamp(c.a * coverage * opacity, 0.0f, 1.0f);
      float* d = &premultiplied_[(static_cast<std::size_t>(y) * width_ + x) * 4];
      // White at alpha 0.5 over opaque black gives 0.5 + 0 * 0.5 = 0.5, and the alpha below
      // becomes 0.5 + 1 * 0.5 = 1.
      d[0] = c.r * a + d[0] * (1.0f - a);
      d[1] = c.g * a + d[1] * (1.0f - a);
      d[2] = c.b * a + d[2] * (1.0f - a);
      d[3] = a + d[3] * (1.0f - a);
    }
  }
}

void IconCanvas::fillOutlined(const VectorShape& shape, const Paint& paint, Color outline, float outlineWidth) {
  // The ink is a full shape under the paint, not a ring, so translucent paint would show it
  // through. At width 3 the ink reaches 1.5 units out and the paint stops 1.5 units in.
  fill(shape.grown(outlineWidth * 0.5f), outline);
  fill(shape.grown(-outlineWidth * 0.5f), paint);
}

Image IconCanvas::image() const {
  Image out(width_, height_);
  auto toByte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (std::size_t i = 0; i < premultiplied_.size(); i += 4) {
    float a = premultiplied_[i + 3];
    // Fully transparent pixels are written as zero, which avoids dividing by zero.
    for (int c = 0; c < 3; ++c) out.pixels[i + c] = a > 0.0f ? toByte(premultiplied_[i + c] / a) : 0;
    out.pixels[i + 3] = toByte(a);
  }
  return out;
}

}  // namespace bs
