#pragma once

#include <filesystem>
#include <string>

#include "platform/render/GlFunctions.h"
#include "platform/render/artkit/Image.h"

namespace bs {

// Pictures of the window: the pixels of the frame just drawn, and PNG files of them.
class Screenshot {
 public:
  // The current back buffer, rows from the top, fully opaque.
  static Image capture(const GlFunctions& gl, int width, int height);
  // Writes a PNG; gives an error naming the file when it cannot be written.
  static std::string writePng(const Image& image, const std::filesystem::path& file);
};

}  // namespace bs
