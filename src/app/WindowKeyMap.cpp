/*
 * Turns scancodes, controller buttons and axis values into named actions and tells Input when an
 * action begins or ends being held. key(), button() and axis() find the action and give source()
 * an id for the control; source() keeps in held_ the set of ids holding each action and reports
 * only when that set stops or starts being empty. releaseAll() empties the sets. The lookup tables
 * also feed describe(), but the texts of kBindings and the names in kAxisHelp are separate lists,
 * to be changed together with the tables and axis().
 */
#include "app/WindowKeyMap.h"

#include <array>

#include <SDL.h>

#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"

namespace bs {

namespace {

using A = InputActions;

struct KeyBinding {
  SDL_Scancode scancode;
  std::string_view action;
};

// An action may have several rows, but a scancode should have one, because actionForKey() stops at
// the first match.
constexpr std::array kKeys = {
    KeyBinding{SDL_SCANCODE_W, A::kAhead},      KeyBinding{SDL_SCANCODE_UP, A::kAhead},
    KeyBinding{SDL_SCANCODE_S, A::kStop},       KeyBinding{SDL_SCANCODE_DOWN, A::kStop},
    KeyBinding{SDL_SCANCODE_A, A::kLeft},       KeyBinding{SDL_SCANCODE_LEFT, A::kLeft},
    KeyBinding{SDL_SCANCODE_D, A::kRight},      KeyBinding{SDL_SCANCODE_RIGHT, A::kRight},
    KeyBinding{SDL_SCANCODE_Q, A::kFireLeft},   KeyBinding{SDL_SCANCODE_E, A::kFireRight},
    KeyBinding{SDL_SCANCODE_1, A::kElevation1}, KeyBinding{SDL_SCANCODE_KP_1, A::kElevation1},
    KeyBinding{SDL_SCANCODE_2, A::kElevation2}, KeyBinding{SDL_SCANCODE_KP_2, A::kElevation2},
    KeyBinding{SDL_SCANCODE_3, A::kElevation3}, KeyBinding{SDL_SCANCODE_KP_3, A::kElevation3},
    KeyBinding{SDL_SCANCODE_I, A::kIslandMenu}, KeyBinding{SDL_SCANCODE_M, A::kMinimap},
    KeyBinding{SDL_SCANCODE_ESCAPE, A::kBack},
};

struct ButtonBinding {
  SDL_GameControllerButton button;
  std::string_view action;
};

// Here too the first row for a button wins, while Back and Start may share one action.
constexpr std::array kButtons = {
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_UP, A::kAhead},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_DOWN, A::kStop},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_LEFT, A::kLeft},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, A::kRight},
    ButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, A::kFireLeft},
    ButtonBinding{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, A::kFireRight},
    ButtonBinding{SDL_CONTROLLER_BUTTON_A, A::kElevation1},
    ButtonBinding{SDL_CONTROLLER_BUTTON_B, A::kElevation2},
    ButtonBinding{SDL_CONTROLLER_BUTTON_X, A::kElevation3},
    ButtonBinding{SDL_CONTROLLER_BUTTON_Y, A::kIslandMenu},
    ButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSTICK, A::kMinimap},
    ButtonBinding{SDL_CONTROLLER_BUTTON_BACK, A::kBack},
    ButtonBinding{SDL_CONTROLLER_BUTTON_START, A::kBack},
};

// The size is fixed: a thirteenth row does not compile until it is raised, and a missing row would
// leave an empty binding at the end.
constexpr std::array<WindowKeyMap::Binding, 12> kBindings = {{
    {A::kAhead, "W, Up arrow", "D-pad up, left stick up"},
    {A::kStop, "S, Down arrow", "D-pad down, left stick down"},
    {A::kLeft, "A, Left arrow", "D-pad left, left stick left"},
    {A::kRight, "D, Right arrow", "D-pad right, left stick right"},
    {A::kFireLeft, "Q", "left shoulder, left trigger"},
    {A::kFireRight, "E", "right shoulder, right trigger"},
    {A::kElevation1, "1", "A"},
    {A::kElevation2, "2", "B"},
    {A::kElevation3, "3", "X"},
    {A::kIslandMenu, "I", "Y"},
    {A::kMinimap, "M", "left stick press"},
    {A::kBack, "Esc", "Back, Start"},
}};

// The stick and trigger directions axis() reads, by the names the help page shows.
struct AxisHelp {
  // Compared as text with the action names in describe(); a spelling that matches none just drops
  // the line from the help.
  const char* action;
  const char* name;
};
constexpr std::array kAxisHelp = {
    AxisHelp{"Ahead", "leftstick-up"},   AxisHelp{"Stop", "leftstick-down"},  AxisHelp{"Left", "leftstick-left"},
    AxisHelp{"Right", "leftstick-right"}, AxisHelp{"FireLeft", "lefttrigger"}, AxisHelp{"FireRight", "righttrigger"},
};

// Source ids: scancodes as they are, buttons and stick directions above every scancode.
constexpr int kButtonSource = 10000;
// Each axis takes two ids, the even one for its negative side. The left stick's vertical axis is
// number 1, so up is 20002 and down 20003.
constexpr int kAxisSource = 20000;
// Half of 32768, compared strictly: 16384 is not yet held, 16385 is.
constexpr int kHalfAxis = 16384;

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const WindowKeyMap::Binding> WindowKeyMap::bindings() { return kBindings; }

std::string_view WindowKeyMap::actionForKey(int scancode) {
  for (const KeyBinding& k : kKeys) {
    if (k.scancode == scancode) return k.action;
  }
  // source() ignores an empty action, so callers need no test for unbound keys.
  return "";
}

std::string_view WindowKeyMap::actionForButton(int controllerButton) {
  for (const ButtonBinding& b : kButtons) {
    if (b.button == controllerButton) return b.action;
  }
  return "";
}

void WindowKeyMap::describe(Input& input) {
  for (const Binding& binding : kBindings) {
    // One help entry per row of kBindings, in that order; an action missing there is not
    // described, even if keys lead to it.
    Input::Binding help{std::string(binding.action), {}, {}};
    std::string_view action = binding.action;
    for (const KeyBinding& k : kKeys) {
      // SDL names the key by its place, not by the letter the current layout gives it, which fits
      // the matching by scancode.
      if (action == k.action) help.keys.emplace_back(SDL_GetScancodeName(k.scancode));
    }
    for (const ButtonBinding& b : kButtons) {
      // These are SDL's mapping names, such as dpup or leftshoulder, the same style as in
      // kAxisHelp.
      if (action == b.action) help.gamepad.emplace_back(SDL_GameControllerGetStringForButton(b.button));
    }
    for (const AxisHelp& a : kAxisHelp) {
      if (action == a.action) help.gamepad.emplace_back(a.name);
    }
    input.describe(std::move(help));
  }
}

// With W (26) and Up (82) on one action, pressing W reports held and Up then adds its id silently.
// Releasing W leaves {82} and reports nothing; only releasing Up reports the end.
void WindowKeyMap::source(std::string_view action, int sourceId, bool down, Input& input) {
  if (action.empty()) return;
  // std::less<> lets the map search by string_view, so a string is built only the first time an
  // action is used.
  auto found = held_.find(action);
  if (found == held_.end()) found = held_.emplace(std::string(action), std::set<int>{}).first;
  std::set<int>& sources = found->second;
  bool was = !sources.empty();
  if (down) {
    // A set counts a repeated press once, and erasing an absent id does nothing, so a late release
    // after releaseAll() reports no change.
    sources.insert(sourceId);
  } else {
    sources.erase(sourceId);
  }
  bool now = !sources.empty();
  if (now != was) input.setHeld(action, now);
}

void WindowKeyMap::key(int scancode, bool down, Input& input) { source(actionForKey(scancode), scancode, down, input); }

void WindowKeyMap::button(int controllerButton, bool down, Input& input) {
  // The offset keeps button 11, D-pad up, apart from scancode 11: its id is 10011.
  source(actionForButton(controllerButton), kButtonSource + controllerButton, down, input);
}

void WindowKeyMap::axis(int controllerAxis, int value, Input& input) {
  // Both sides are updated on each event. At -20000 the negative side is held and the positive one
  // let go, so a stick thrown straight across leaves no side stuck, and 0 releases both.
  auto pair = [&](std::string_view negative, std::string_view positive) {
    source(negative, kAxisSource + controllerAxis * 2, value < -kHalfAxis, input);
    source(positive, kAxisSource + controllerAxis * 2 + 1, value > kHalfAxis, input);
  };
  switch (controllerAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pair(A::kLeft, A::kRight); break;
    case SDL_CONTROLLER_AXIS_LEFTY: pair(A::kAhead, A::kStop); break;  // stick up reads negative
    // Triggers rest at 0 and read only upwards, so one id is enough.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: source(A::kFireLeft, kAxisSource + controllerAxis * 2, value > kHalfAxis, input); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      source(A::kFireRight, kAxisSource + controllerAxis * 2, value > kHalfAxis, input);
      break;
    default: break;
  }
}

void WindowKeyMap::releaseAll(Input& input) {
  for (auto& [action, sources] : held_) {
    // Reports only the actions really held. The emptied sets stay in the map, ready for the next
    // press.
    if (!sources.empty()) input.setHeld(action, false);
    sources.clear();
  }
}

}  // namespace bs
