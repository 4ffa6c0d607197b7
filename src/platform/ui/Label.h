#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// Text drawn in its object's rectangle.
class Label : public Component {
 public:
  enum class Align { Start, Center, End };

  std::string text;
  float fontSize = 36.0f;  // reference pixels, 8 to 200
  Color color = Color::white();
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  bool wrap = true;     // break lines at the rectangle's width
  bool outline = true;  // a dark edge so text reads over the sea
};

}  // namespace bs
