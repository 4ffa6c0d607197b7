/*
 * Computes a widget's pixel rectangle by walking up to its canvas and placing each rectangle
 * inside the one above.
 */
#include "platform/ui/WidgetRect.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace bs {

// For a parent 1000 wide at x 0, anchors 0 and 1, size -20 and pivot 0.5, the width is 980, the
// anchor point 500 and x 500 - 490 = 10.
PixelRect WidgetRect::placeIn(const PixelRect& parent) const {
  PixelRect r;
  r.width = (anchorMax.x - anchorMin.x) * parent.width + size.x;
  r.height = (anchorMax.y - anchorMin.y) * parent.height + size.y;
  float anchorX = parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.width;
  float anchorY = parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.height;
  r.x = anchorX + position.x - pivot.x * r.width;
  r.y = anchorY + position.y - pivot.y * r.height;
  return r;
}

PixelRect WidgetRect::canvasRect(Vector2 canvasSize) const {
  PixelRect whole{0, 0, canvasSize.x, canvasSize.y};
  // The canvas's own rectangle: the whole screen, or for a world canvas its own size.
  if (Canvas* canvas = object().getComponent<Canvas>()) {
    return canvas->worldSpace ? PixelRect{0, 0, size.x, size.y} : whole;
  }
  for (SceneObject* up = object().parent(); up; up = up->parent()) {
    // Tested before the canvas, so a canvas with its own WidgetRect supplies its rectangle through
    // the recursion. Ancestors without a WidgetRect are skipped.
    if (WidgetRect* rect = up->getComponent<WidgetRect>()) return placeIn(rect->canvasRect(canvasSize));
    if (up->getComponent<Canvas>()) break;
  }
  return placeIn(whole);
}

}  // namespace bs
