#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "platform/scene/Handle.h"
#include "platform/ui/WidgetRect.h"

namespace bs {

class Button;
class Component;
class Scene;
class SceneObject;
class Slider;

// Lays screen canvases out for a window size and routes pointer input to widgets: the
// top-most clickable widget under the pointer gets it, and a widget that blocks the
// pointer keeps it from reaching anything behind (the sea).
class WidgetSystem {
 public:
  // The window's size in real pixels; the canvas keeps a height of 1080 reference pixels.
  void setWindowSize(int width, int height);
  Vector2 windowSize() const { return window_; }
  // The canvas size in reference pixels (1920 x 1080 for a 16:9 window).
  Vector2 canvasSize() const;
  // Window pixels to reference pixels and back.
  float scale() const;
  Vector2 toCanvas(Vector2 windowPoint) const;
  Vector2 toWindow(Vector2 canvasPoint) const;
  PixelRect rectOf(const WidgetRect& rect) const { return rect.canvasRect(canvasSize()); }

  struct Hit {
    SceneObject* object = nullptr;  // the widget's object, null when nothing is under the point
    Button* button = nullptr;       // the clickable button there, if that is what it is
    Slider* slider = nullptr;
  };
  // What a pointer at this canvas point would touch.
  Hit hitTest(Scene& scene, Vector2 canvasPoint) const;

  // Pointer events in window pixels. pointerDown returns whether a widget took it.
  bool pointerDown(Scene& scene, Vector2 windowPoint);
  void pointerMove(Scene& scene, Vector2 windowPoint);
  void pointerUp(Scene& scene, Vector2 windowPoint);
  // True while the pointer is over a widget that blocks it.
  bool pointerOverWidget(Scene& scene) const;

 private:
  void dragSlider(Slider& slider, Vector2 canvasPoint) const;

  Vector2 window_{1920, 1080};
  Vector2 pointer_{-1, -1};  // canvas pixels
  Handle<Button> pressed_;
  Handle<Slider> dragging_;
  Handle<Button> hovered_;
};

}  // namespace bs
