#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/artkit/Image.h"
#include "platform/render/artkit/VectorShape.h"

namespace bs {

// How a shape is filled: one colour, or a linear blend from `from` at `start` to `to` at `end`.
struct Paint {
  Color from;
  Color to;
  Vector2 start;
  Vector2 end;

  Paint(Color solid) : from(solid), to(solid) {}  // NOLINT: a colour is a paint
  Paint(Color first, Color second, Vector2 startPoint, Vector2 endPoint)
      : from(first), to(second), start(startPoint), end(endPoint) {}
  Color at(Vector2 p) const;
};

// An RGBA picture drawn from shapes with anti-aliased edges. Drawing is in design units: the
// shorter side of the picture is 100 units and the 100 by 100 square is centred, so an icon
// drawn for a square looks the same at any size; left(), right(), top() and bottom() give the
// picture's own edges for shapes that fill it (bars, panels). Shapes are blended over what is
// there; the picture starts fully transparent.
class IconCanvas {
 public:
  IconCanvas(int pixelWidth, int pixelHeight);

  float left() const { return -offsetX_ / unit_; }
  float top() const { return -offsetY_ / unit_; }
  float right() const { return (static_cast<float>(width_) - offsetX_) / unit_; }
  float bottom() const { return (static_cast<float>(height_) - offsetY_) / unit_; }
  // Design units in one pixel.
  float pixel() const { return 1.0f / unit_; }

  void fill(const VectorShape& shape, const Paint& paint, float opacity = 1.0f);
  // Fills the shape and strokes its edge, the stroke straddling the outline.
  void fillOutlined(const VectorShape& shape, const Paint& paint, Color outline, float outlineWidth);

  Image image() const;

 private:
  int width_;
  int height_;
  float unit_;  // pixels per design unit
  float offsetX_;
  float offsetY_;
  std::vector<float> premultiplied_;  // RGBA, rows from the top
};

}  // namespace bs
