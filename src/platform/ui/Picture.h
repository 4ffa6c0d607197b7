#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// An image (an art-kit icon name, or "" for a plain rectangle) drawn in its object's
// rectangle, tinted, and filled partly for bars and countdown rings.
class Picture : public Component {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  std::string image;
  Color tint = Color::white();
  Fill fillMethod = Fill::Whole;
  float fill = 1.0f;
  float cornerRadius = 0.0f;
  bool blocksPointer = true;

  float clampedFill() const { return fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill); }
};

}  // namespace bs
