#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

// The root of a widget tree. A screen canvas covers the window: its widgets are laid out
// in reference pixels of a 1920 x 1080 canvas scaled to the window height (so anchors
// keep widgets at the edges on wider or narrower windows). A world canvas (health bars)
// sits at its object in the world and faces the camera.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1920.0f;   // pixels
  static constexpr float kReferenceHeight = 1080.0f;  // pixels

  bool worldSpace = false;
  float pixelsPerUnit = 100.0f;
  int sortOrder = 0;
};

}  // namespace bs
