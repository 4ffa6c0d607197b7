#pragma once

#include <cstdint>
#include <map>

#include "app/WindowKeyMap.h"
#include "platform/core/Vector3.h"

union SDL_Event;
struct _SDL_GameController;

namespace bs {

class Scene;
class Input;
class WidgetSystem;

// Turns the window's events into the game's input: keys and gamepads into named actions,
// the mouse and touch into widget pointer events (in window pixels), the wheel and +/-
// into camera zoom, and F1, F11 and closing the window into what the loop does next.
class WindowInput {
 public:
  struct Targets {
    Scene& scene;
    WidgetSystem& widgets;
    Input& input;
    Vector2 windowSize;      // window pixels, for touch positions
    bool overlayWantsPointer = false;   // the inspector has the pointer
    bool overlayWantsKeyboard = false;  // the inspector has the keys
  };
  struct Outcome {
    bool quit = false;
    bool toggleFullscreen = false;
    bool toggleInspector = false;
  };

  WindowInput() = default;
  WindowInput(const WindowInput&) = delete;
  WindowInput& operator=(const WindowInput&) = delete;
  ~WindowInput();

  void handle(const SDL_Event& event, Targets targets, Outcome& outcome);

  // Wheel notches per +/- key press.
  static constexpr float kZoomKeySteps = 1.0f;

 private:
  void pointer(const SDL_Event& event, Targets& targets);
  void zoom(Scene& scene, float steps) const;
  void controllerAdded(int deviceIndex);
  void controllerRemoved(int instanceId, Input& input);

  WindowKeyMap keys_;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  std::int64_t finger_ = -1;  // the one finger that acts as the pointer
  bool mouseDown_ = false;
};

}  // namespace bs
