#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// The level buttons' pictures: a level that may be played and a level won.
class LevelIcons {
 public:
  static void open(IconCanvas& canvas);  // a blue medallion with a ship under sail
  static void won(IconCanvas& canvas);   // a gold medallion with a star in a laurel wreath
};

}  // namespace bs
