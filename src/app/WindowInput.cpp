/*
 * Sorts SDL events by type in handle() and passes them on: keys, buttons and axes to the key map,
 * the left mouse button and one finger to pointer(), the wheel and zoom keys to zoom(). Wishes for
 * the caller, such as quitting, are only set in outcome and not cleared, so one outcome can gather
 * several events. Open controllers, the mouse press and the tracked finger are remembered between
 * calls. The overlay may claim the pointer in mid-press, so a press that was let in is followed to
 * its release.
 */
#include "app/WindowInput.h"

#include <SDL.h>

#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Input.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {

WindowInput::~WindowInput() {
  // The controllers must be closed before the Window goes, as its destructor quits the controller
  // subsystem.
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void WindowInput::zoom(Scene& scene, float steps) const {
  // A scene without a main camera ignores zooming.
  if (Camera* camera = SceneRenderer::mainCamera(scene)) camera->zoomBy(steps);
}

// The added event carries a device index, which can shift as devices come and go; the removed
// event carries the instance id. That lasting id is therefore the key of controllers_.
void WindowInput::controllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // A device may be announced twice. SDL counts repeated opens of one controller, so this close
  // only gives back the extra one.
  if (controllers_.count(id)) {
    SDL_GameControllerClose(controller);
    return;
  }
  controllers_[id] = controller;
}

void WindowInput::controllerRemoved(int instanceId, Input& input) {
  auto found = controllers_.find(instanceId);
  if (found == controllers_.end()) return;
  SDL_GameControllerClose(found->second);
  controllers_.erase(found);
  // A button still down on the lost controller could otherwise stay held. Keyboard keys are let go
  // too and count again only when pressed anew, since repeats are not passed on.
  keys_.releaseAll(input);
}

void WindowInput::pointer(const SDL_Event& event, Targets& t) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (t.overlayWantsPointer) return;
      mouseDown_ = true;
      t.input.pressPointer();
      t.widgets.pointerDown(t.scene, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return;
    case SDL_MOUSEBUTTONUP:
      // Without an accepted press the release is dropped, so a click that began on the overlay
      // does not end on a widget.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
      mouseDown_ = false;
      t.widgets.pointerUp(t.scene, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // A drag begun in the game goes on even when it crosses the overlay.
      if (t.overlayWantsPointer && !mouseDown_) return;
      t.widgets.pointerMove(t.scene, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return;
    // What gets past the switch is a finger event, as handle() sends no other kinds here. At x
    // 0.25 in a window 1280 wide the finger is at 320.
    default: break;
  }
  // Fingers report positions as fractions of the window.
  Vector2 at{event.tfinger.x * t.windowSize.x, event.tfinger.y * t.windowSize.y};
  auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    // While one finger is tracked, further ones are ignored until it lifts and finger_ goes back
    // to -1.
    if (finger_ >= 0 || t.overlayWantsPointer) return;
    finger_ = finger;
    t.input.pressPointer();
    // A finger sends no motion before it lands, so the widgets first learn where it is.
    t.widgets.pointerMove(t.scene, at);
    t.widgets.pointerDown(t.scene, at);
  } else if (event.type == SDL_FINGERMOTION && finger == finger_) {
    t.widgets.pointerMove(t.scene, at);
  } else if (event.type == SDL_FINGERUP && finger == finger_) {
    finger_ = -1;
    t.widgets.pointerUp(t.scene, at);
  }
}

void WindowInput::handle(const SDL_Event& event, Targets t, Outcome& outcome) {
  switch (event.type) {
    case SDL_QUIT: outcome.quit = true; return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) outcome.quit = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.releaseAll(t.input);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = event.type == SDL_KEYDOWN;
      SDL_Scancode code = event.key.keysym.scancode;
      // F11 and F1 come before the overlay check, so F1 can close the inspector while one of its
      // text boxes has the keys. Repeats are left out, or holding the key would toggle again and
      // again.
      if (down && !event.key.repeat && code == SDL_SCANCODE_F11) outcome.toggleFullscreen = true;
      if (down && !event.key.repeat && code == SDL_SCANCODE_F1) outcome.toggleInspector = true;
      // Only presses are kept back. A release still passes, so a key held since before the overlay
      // took the keyboard does not stick.
      if (t.overlayWantsKeyboard && down) return;
      // Repeats count here, so holding the key goes on zooming. Negative steps bring the camera
      // closer.
      if (down && (code == SDL_SCANCODE_EQUALS || code == SDL_SCANCODE_KP_PLUS)) zoom(t.scene, -kZoomKeySteps);
      if (down && (code == SDL_SCANCODE_MINUS || code == SDL_SCANCODE_KP_MINUS)) zoom(t.scene, kZoomKeySteps);
      if (!event.key.repeat) keys_.key(code, down, t.input);
      return;
    }
    // A wheel y of 1 becomes -1 step, the same as the + key. With a flipped direction SDL's sign
    // is already reversed, so y is used as it is.
    case SDL_MOUSEWHEEL:
      if (t.overlayWantsPointer) return;
      // Rolling away from the player (positive y) brings the camera closer.
      zoom(t.scene, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? static_cast<float>(event.wheel.y)
                                                                     : -static_cast<float>(event.wheel.y));
      return;
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(event.cdevice.which, t.input); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      keys_.button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, t.input);
      return;
    case SDL_CONTROLLERAXISMOTION: keys_.axis(event.caxis.axis, event.caxis.value, t.input); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: pointer(event, t); return;
    default: return;
  }
}

}  // namespace bs
