#pragma once

#include <string_view>

#include "platform/core/Vector3.h"

namespace bs {

class Input;
class Scene;
class SceneObject;
class Slider;
class WidgetSystem;

// Presses as a person does with a mouse or a finger: a pointer down and up at the middle of
// the widget's drawn rectangle, through the widget system's hit test, so a panel over it or
// an unclickable button stops the press as it would stop a player's.
class PointerPress {
 public:
  PointerPress(WidgetSystem& widgets, Input& input) : widgets_(widgets), input_(input) {}

  // Whether a press at the widget's middle would reach its button now.
  bool reachable(Scene& scene, const SceneObject& object) const;
  // Presses it; false (and nothing pressed) when it is out of reach.
  bool press(Scene& scene, SceneObject& object);
  // Drags the slider's handle to the point of `value` along its track and lets go.
  bool drag(Scene& scene, Slider& slider, float value);

  // Whether the object at the path is on screen (it and all above it active).
  static bool shown(const Scene& scene, std::string_view path);

 private:
  void down(Scene& scene, Vector2 windowPoint);

  WidgetSystem& widgets_;
  Input& input_;
};

}  // namespace bs
