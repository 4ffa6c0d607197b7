#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/artkit/IconCanvas.h"
#include "platform/render/artkit/Image.h"

namespace bs {

// Every 2D picture of the game, drawn in code and looked up by name: resources, wreck items,
// flags, helm and gun buttons, the compass, the health bar, panels, the warning sign, the
// crew portraits, the ten buildings, the port's escort ship, an empty slot and the level buttons.
// Pictures are RGBA8 on a transparent background. Nothing is shared between calls, so pictures
// may be drawn on several threads at once.
class IconKit {
 public:
  struct Entry {
    std::string_view name;
    void (*draw)(IconCanvas& canvas);
  };

  static constexpr int kDefaultSize = 128;   // pixels
  static constexpr int kMaximumSize = 4096;  // pixels on either side

  static std::span<const Entry> icons();
  static std::vector<std::string> names();
  static bool contains(std::string_view name);
  // Draws the named picture at the size asked for (1 to 4096 pixels each way). An unknown
  // name or a size out of range gives an error result saying which.
  static ImageResult build(std::string_view name, int width = kDefaultSize, int height = kDefaultSize);
};

}  // namespace bs
