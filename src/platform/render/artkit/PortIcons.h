#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// The island menu's port pictures: the escort ship on the water, and an empty slot for a
// choice not made yet.
class PortIcons {
 public:
  static void escortShip(IconCanvas& canvas);
  static void unknown(IconCanvas& canvas);
};

}  // namespace bs
