#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

// Named actions ("Ahead", "FireLeft", ...) fed by the keyboard, a gamepad or a script and
// read by game components. Pressed/released flags last one frame.
class Input {
 public:
  void setHeld(std::string_view action, bool held);
  bool held(std::string_view action) const;
  bool pressed(std::string_view action) const;
  bool released(std::string_view action) const;
  // The primary pointer button (the left mouse button, a finger) going down, wherever it
  // lands, widgets included.
  void pressPointer();
  // A press in this frame.
  bool pointerPressed() const { return pointerPressed_; }
  // Presses since the start. A reader in fixed steps keeps the count it last acted on, so a
  // press in a frame without a fixed step still reaches the next step, and is acted on once.
  std::uint64_t pointerPressCount() const { return pointerPresses_; }

  // Called once a frame after the components have read the flags.
  void endFrame();

  // While suspended (a full-window advert covers the game) every action reads as let go to
  // the game; a key held through it reads as held again afterwards, not as pressed.
  void setSuspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }
  // Pressed this frame, suspended or not: for what covers the game, such as the advert's close.
  bool pressedAnyway(std::string_view action) const;

  // What feeds an action, for help pages: the keys and gamepad controls by the names the
  // window gives them ("W", "Up", "dpup", "leftshoulder").
  struct Binding {
    std::string action;
    std::vector<std::string> keys;
    std::vector<std::string> gamepad;
  };
  void describe(Binding binding);
  // The binding of an action, or null when nothing feeds it (headless runs without a map).
  const Binding* binding(std::string_view action) const;

 private:
  struct State {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };
  std::map<std::string, State, std::less<>> actions_;
  std::vector<Binding> bindings_;
  bool pointerPressed_ = false;
  std::uint64_t pointerPresses_ = 0;
  bool suspended_ = false;
};

}  // namespace bs
