#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// Pictures of the nine things a wreck can yield, drawn into a 100-unit square.
class WreckItemIcons {
 public:
  static void ammunition(IconCanvas& canvas);  // a pyramid of cannonballs
  static void anchor(IconCanvas& canvas);
  static void bell(IconCanvas& canvas);
  static void bottle(IconCanvas& canvas);  // with a message inside
  static void lantern(IconCanvas& canvas);
  static void sail(IconCanvas& canvas);  // a square sail on its yard
  static void scroll(IconCanvas& canvas);
  static void telescope(IconCanvas& canvas);
  static void wheel(IconCanvas& canvas);  // the ship's wheel
};

}  // namespace bs
