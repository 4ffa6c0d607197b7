/*
 * Turns a request to press a widget or set a slider into pointer moves, downs and ups sent to the
 * widget system. Both gestures first run a hit test at the middle of the target's drawn rectangle
 * and send nothing unless it finds the expected control. Rectangles and hit tests share one
 * coordinate space, while pointer events take window points, so each point goes through toWindow
 * first.
 */
#include "autopilot/PointerPress.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {

namespace {

// The button a press on the widget works: its own, or that of the button it is drawn on.
const Button* buttonOf(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->parent()) {
    if (const auto* button = at->getComponent<Button>()) return button;
  }
  return nullptr;
}

}  // namespace

bool PointerPress::shown(const Scene& scene, std::string_view path) {
  const SceneObject* object = scene.findPath(path);
  return object && object->activeInHierarchy();
}

bool PointerPress::reachable(Scene& scene, const SceneObject& object) const {
  if (!object.activeInHierarchy()) return false;
  const auto* rect = object.getComponent<WidgetRect>();
  const Button* button = buttonOf(object);
  if (!rect || !button || !button->clickable) return false;
  PixelRect drawn = widgets_.rectOf(*rect);
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  // Compares with the button found up the parent chain, so a label drawn on a button counts as
  // reachable although the hit reports the button.
  return widgets_.hitTest(scene, drawn.center()).button == button;
}

void PointerPress::down(Scene& scene, Vector2 windowPoint) {
  input_.pressPointer();
  widgets_.pointerMove(scene, windowPoint);
  widgets_.pointerDown(scene, windowPoint);
}

bool PointerPress::press(Scene& scene, SceneObject& object) {
  if (!reachable(scene, object)) return false;
  Vector2 at = widgets_.toWindow(widgets_.rectOf(*object.getComponent<WidgetRect>()).center());
  down(scene, at);
  widgets_.pointerUp(scene, at);
  return true;
}

// True means the gesture was sent; the slider's resulting value is not read back.
bool PointerPress::drag(Scene& scene, Slider& slider, float value) {
  SceneObject& object = slider.object();
  const auto* rect = object.getComponent<WidgetRect>();
  if (!rect || !object.activeInHierarchy() || !slider.interactable) return false;
  PixelRect track = widgets_.rectOf(*rect);
  if (widgets_.hitTest(scene, track.center()).slider != &slider) return false;
  float span = slider.maxValue - slider.minValue;
  // Values outside the range land on the track's ends, and an empty range gives 0 instead of
  // dividing by zero. With range 0 to 200, value 50 gives 0.25, a quarter along the track.
  float fraction = span > 0.0f ? std::clamp((value - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
  // Grab it where it stands, then move along the track's middle line to the value's point.
  Vector2 grab = widgets_.toWindow(track.center());
  Vector2 to = widgets_.toWindow({track.x + fraction * track.width, track.y + track.height * 0.5f});
  down(scene, grab);
  widgets_.pointerMove(scene, to);
  widgets_.pointerUp(scene, to);
  return true;
}

}  // namespace bs
