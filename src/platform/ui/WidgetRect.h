#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// A rectangle in reference pixels, origin top left, y down.
struct PixelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const PixelRect&) const = default;
};

// Places a widget inside its parent's rectangle. Anchors and pivot are fractions of the
// parent (0,0 top left, 1,1 bottom right); size is added to the anchors' span, and
// position moves the pivot from its anchor point, in reference pixels (y down).
class WidgetRect : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 size{100.0f, 100.0f};
  Vector2 position{0.0f, 0.0f};

  // The rectangle within a parent rectangle.
  PixelRect placeIn(const PixelRect& parent) const;
  // The rectangle on its canvas, through every parent that has a WidgetRect.
  PixelRect canvasRect(Vector2 canvasSize) const;
};

}  // namespace bs
