#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace bs {

class Input;

// The keyboard and gamepad bindings of the game's named actions. Keys are matched by
// their place on the keyboard (scancodes), so W-A-S-D works on any layout, Russian too.
// An action is held while any of its keys, buttons or stick directions is held.
class WindowKeyMap {
 public:
  struct Binding {
    std::string_view action;
    const char* keys;     // for the controls page
    const char* gamepad;  // for the controls page
  };
  static std::span<const Binding> bindings();

  // The action a key or gamepad button stands for ("" for none).
  static std::string_view actionForKey(int scancode);
  static std::string_view actionForButton(int controllerButton);
  // Tells the input which keys and gamepad controls feed each action, for help pages.
  static void describe(Input& input);

  void key(int scancode, bool down, Input& input);
  void button(int controllerButton, bool down, Input& input);
  // An SDL controller axis at a value in -32768..32767; past half way counts as held.
  void axis(int controllerAxis, int value, Input& input);
  // Lets go of everything (the window lost the focus, a controller went away).
  void releaseAll(Input& input);

 private:
  void source(std::string_view action, int sourceId, bool down, Input& input);

  std::map<std::string, std::set<int>, std::less<>> held_;
};

}  // namespace bs
