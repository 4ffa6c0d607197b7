/*
 * Turns held states reported by action name into one-frame edges. setHeld() raises the edge flags,
 * readers poll them, and endFrame() drops them while the held state carries over. Suspension only
 * masks the reads; the states underneath keep being updated.
 */
#include "platform/ui/Input.h"

namespace bs {

void Input::setHeld(std::string_view action, bool held) {
  auto it = actions_.find(action);
  if (it == actions_.end()) it = actions_.emplace(std::string(action), State{}).first;
  State& state = it->second;
  // Only a change raises a flag, so a repeated key-down is not a new press. Down and up within one
  // frame leave both flags set and held false.
  if (held && !state.held) state.pressed = true;
  if (!held && state.held) state.released = true;
  state.held = held;
}

bool Input::held(std::string_view action) const {
  if (suspended_) return false;
  auto it = actions_.find(action);
  return it != actions_.end() && it->second.held;
}

bool Input::pressed(std::string_view action) const { return !suspended_ && pressedAnyway(action); }

bool Input::pressedAnyway(std::string_view action) const {
  auto it = actions_.find(action);
  return it != actions_.end() && it->second.pressed;
}

bool Input::released(std::string_view action) const {
  if (suspended_) return false;
  auto it = actions_.find(action);
  return it != actions_.end() && it->second.released;
}

void Input::describe(Binding binding) {
  // One binding per action: a second description replaces the first.
  for (Binding& known : bindings_) {
    if (known.action == binding.action) {
      known = std::move(binding);
      return;
    }
  }
  bindings_.push_back(std::move(binding));
}

const Input::Binding* Input::binding(std::string_view action) const {
  for (const Binding& known : bindings_) {
    // Points into the vector, so a later describe() can invalidate it.
    if (known.action == action) return &known;
  }
  return nullptr;
}

void Input::pressPointer() {
  pointerPressed_ = true;
  ++pointerPresses_;
}

void Input::endFrame() {
  pointerPressed_ = false;
  for (auto& [name, state] : actions_) {
    state.pressed = false;
    state.released = false;
  }
}

}  // namespace bs
