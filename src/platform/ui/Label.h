/*
 * Plain data for one piece of text, with no behaviour of its own.
 */
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// Text drawn in its object's rectangle.
class Label : public Component {
 public:
  // UiComponents.h lists the names of these values in the same order.
  enum class Align { Start, Center, End };

  std::string text;
  float fontSize = 36.0f;
  Color color = Color::white();
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  bool wrap = true;
  bool outline = true;
};

}  // namespace bs
