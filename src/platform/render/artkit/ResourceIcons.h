#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// Pictures of the five resources, drawn into a 100-unit square.
class ResourceIcons {
 public:
  static void farmProduce(IconCanvas& canvas);  // a wheat sheaf
  static void timber(IconCanvas& canvas);       // sawn logs
  static void stone(IconCanvas& canvas);        // cut blocks
  static void ore(IconCanvas& canvas);          // an ore lump and a pick
  static void gold(IconCanvas& canvas);         // a stack of coins
};

}  // namespace bs
