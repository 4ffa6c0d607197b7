#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// The six crews a tavern can hire, each a face in a round frame, told apart by hat, hair,
// beard and colouring.
class CrewPortraits {
 public:
  static constexpr int kCount = 6;
  // Crews outside 0 to 5 are drawn as the nearest one.
  static void draw(IconCanvas& canvas, int crew);
};

}  // namespace bs
