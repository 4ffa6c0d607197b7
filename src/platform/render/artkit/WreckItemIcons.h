#pragma once

#include "platform/render/artkit/Canvas.h"

namespace bs {

// Pictures of the nine things a wreck can yield, drawn into a 100-unit square.
class WreckItemIcons {
 public:
  static void ammunition(Canvas& canvas);  // a pyramid of cannonballs
  static void anchor(Canvas& canvas);
  static void bell(Canvas& canvas);
  static void bottle(Canvas& canvas);  // with a message inside
  static void lantern(Canvas& canvas);
  static void sail(Canvas& canvas);  // a square sail on its yard
  static void scroll(Canvas& canvas);
  static void telescope(Canvas& canvas);
  static void wheel(Canvas& canvas);  // the ship's wheel
};

}  // namespace bs
