#include "app/WindowKeyMap.h"

#include <array>

#include <SDL.h>

#include "platform/ui/Input.h"

namespace bs {

namespace {

struct KeyBinding {
  SDL_Scancode scancode;
  const char* action;
};

constexpr std::array kKeys = {
    KeyBinding{SDL_SCANCODE_W, "Ahead"},      KeyBinding{SDL_SCANCODE_UP, "Ahead"},
    KeyBinding{SDL_SCANCODE_S, "Stop"},       KeyBinding{SDL_SCANCODE_DOWN, "Stop"},
    KeyBinding{SDL_SCANCODE_A, "Left"},       KeyBinding{SDL_SCANCODE_LEFT, "Left"},
    KeyBinding{SDL_SCANCODE_D, "Right"},      KeyBinding{SDL_SCANCODE_RIGHT, "Right"},
    KeyBinding{SDL_SCANCODE_Q, "FireLeft"},   KeyBinding{SDL_SCANCODE_E, "FireRight"},
    KeyBinding{SDL_SCANCODE_1, "Elevation1"}, KeyBinding{SDL_SCANCODE_KP_1, "Elevation1"},
    KeyBinding{SDL_SCANCODE_2, "Elevation2"}, KeyBinding{SDL_SCANCODE_KP_2, "Elevation2"},
    KeyBinding{SDL_SCANCODE_3, "Elevation3"}, KeyBinding{SDL_SCANCODE_KP_3, "Elevation3"},
    KeyBinding{SDL_SCANCODE_I, "IslandMenu"}, KeyBinding{SDL_SCANCODE_ESCAPE, "Back"},
};

struct ButtonBinding {
  SDL_GameControllerButton button;
  const char* action;
};

constexpr std::array kButtons = {
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_UP, "Ahead"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Stop"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "FireLeft"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "FireRight"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_A, "Elevation1"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_B, "Elevation2"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_X, "Elevation3"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_Y, "IslandMenu"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_BACK, "Back"},
    ButtonBinding{SDL_CONTROLLER_BUTTON_START, "Back"},
};

constexpr std::array<WindowKeyMap::Binding, 11> kBindings = {{
    {"Ahead", "W, Up arrow", "D-pad up, left stick up"},
    {"Stop", "S, Down arrow", "D-pad down, left stick down"},
    {"Left", "A, Left arrow", "D-pad left, left stick left"},
    {"Right", "D, Right arrow", "D-pad right, left stick right"},
    {"FireLeft", "Q", "left shoulder, left trigger"},
    {"FireRight", "E", "right shoulder, right trigger"},
    {"Elevation1", "1", "A"},
    {"Elevation2", "2", "B"},
    {"Elevation3", "3", "X"},
    {"IslandMenu", "I", "Y"},
    {"Back", "Esc", "Back, Start"},
}};

// The stick and trigger directions axis() reads, by the names the help page shows.
struct AxisHelp {
  const char* action;
  const char* name;
};
constexpr std::array kAxisHelp = {
    AxisHelp{"Ahead", "leftstick-up"},   AxisHelp{"Stop", "leftstick-down"},  AxisHelp{"Left", "leftstick-left"},
    AxisHelp{"Right", "leftstick-right"}, AxisHelp{"FireLeft", "lefttrigger"}, AxisHelp{"FireRight", "righttrigger"},
};

// Source ids: scancodes as they are, buttons and stick directions above every scancode.
constexpr int kButtonSource = 10000;
constexpr int kAxisSource = 20000;
constexpr int kHalfAxis = 16384;

}  // namespace

std::span<const WindowKeyMap::Binding> WindowKeyMap::bindings() { return kBindings; }

std::string_view WindowKeyMap::actionForKey(int scancode) {
  for (const KeyBinding& k : kKeys) {
    if (k.scancode == scancode) return k.action;
  }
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
    Input::Binding help{binding.action, {}, {}};
    std::string_view action = binding.action;
    for (const KeyBinding& k : kKeys) {
      if (action == k.action) help.keys.emplace_back(SDL_GetScancodeName(k.scancode));
    }
    for (const ButtonBinding& b : kButtons) {
      if (action == b.action) help.gamepad.emplace_back(SDL_GameControllerGetStringForButton(b.button));
    }
    for (const AxisHelp& a : kAxisHelp) {
      if (action == a.action) help.gamepad.emplace_back(a.name);
    }
    input.describe(std::move(help));
  }
}

void WindowKeyMap::source(std::string_view action, int sourceId, bool down, Input& input) {
  if (action.empty()) return;
  auto found = held_.find(action);
  if (found == held_.end()) found = held_.emplace(std::string(action), std::set<int>{}).first;
  std::set<int>& sources = found->second;
  bool was = !sources.empty();
  if (down) {
    sources.insert(sourceId);
  } else {
    sources.erase(sourceId);
  }
  bool now = !sources.empty();
  if (now != was) input.setHeld(action, now);
}

void WindowKeyMap::key(int scancode, bool down, Input& input) { source(actionForKey(scancode), scancode, down, input); }

void WindowKeyMap::button(int controllerButton, bool down, Input& input) {
  source(actionForButton(controllerButton), kButtonSource + controllerButton, down, input);
}

void WindowKeyMap::axis(int controllerAxis, int value, Input& input) {
  auto pair = [&](const char* negative, const char* positive) {
    source(negative, kAxisSource + controllerAxis * 2, value < -kHalfAxis, input);
    source(positive, kAxisSource + controllerAxis * 2 + 1, value > kHalfAxis, input);
  };
  switch (controllerAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pair("Left", "Right"); break;
    case SDL_CONTROLLER_AXIS_LEFTY: pair("Ahead", "Stop"); break;  // stick up reads negative
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: source("FireLeft", kAxisSource + controllerAxis * 2, value > kHalfAxis, input); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      source("FireRight", kAxisSource + controllerAxis * 2, value > kHalfAxis, input);
      break;
    default: break;
  }
}

void WindowKeyMap::releaseAll(Input& input) {
  for (auto& [action, sources] : held_) {
    if (!sources.empty()) input.setHeld(action, false);
    sources.clear();
  }
}

}  // namespace bs
