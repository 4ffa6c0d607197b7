#pragma once

#include "platform/render/artkit/Canvas.h"

namespace bs {

// Pictures of the five resources, drawn into a 100-unit square.
class ResourceIcons {
 public:
  static void farmProduce(Canvas& canvas);  // a wheat sheaf
  static void timber(Canvas& canvas);       // sawn logs
  static void stone(Canvas& canvas);        // cut blocks
  static void ore(Canvas& canvas);          // an ore lump and a pick
  static void gold(Canvas& canvas);         // a stack of coins
};

}  // namespace bs
