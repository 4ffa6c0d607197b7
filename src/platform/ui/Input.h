#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bs {

// Named actions ("Ahead", "FireLeft", ...) fed by the keyboard, a gamepad or a script and
// read by game components. Pressed/released flags last one frame.
class Input {
 public:
  void setHeld(std::string_view action, bool held);
  bool held(std::string_view action) const;
  bool pressed(std::string_view action) const;
  bool released(std::string_view action) const;
  // Called once a frame after the components have read the flags.
  void endFrame();

 private:
  struct State {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };
  std::map<std::string, State, std::less<>> actions_;
};

}  // namespace bs
