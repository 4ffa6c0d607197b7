#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/OperationBinding.h"

namespace bs {

// A pressable widget. Pressing it calls its bound operation, if the button is clickable
// and its object is active.
class Button : public Component {
 public:
  bool clickable = true;
  // Looks unavailable (the disabled tint) yet still takes presses: a purchase the stock does
  // not cover, whose press explains the refusal.
  bool dimmed = false;
  OperationBinding onClick;
  Color normalTint = Color::white();
  Color hoverTint{0.9f, 0.95f, 1.0f, 1.0f};
  Color pressedTint{0.7f, 0.75f, 0.8f, 1.0f};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.8f};

  // As a pointer click would: false (with a log line saying why) when nothing happened.
  bool press();

  // Presses that reached the bound operation, whatever it answered.
  int presses = 0;

  // Pointer state, for drawing.
  bool hovered = false;
  bool pressed = false;
  Color currentTint() const;
};

}  // namespace bs
