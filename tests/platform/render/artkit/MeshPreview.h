#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/artkit/Image.h"
#include "platform/render/artkit/MeshData.h"

namespace bs {

// Development previews of the art kit: a software rasterizer drawing a mesh orthographically
// with one sun and back faces culled (so a wrongly wound face shows as a hole), and contact
// sheets of many pictures. Underwater parts are tinted blue.
class MeshPreview {
 public:
  struct View {
    float yawDegrees;    // camera turned about y; 0 looks along +z, -90 looks at the starboard side
    float pitchDegrees;  // camera tilted down, 90 looks straight down
  };
  static constexpr View kSide{-90, 0};
  static constexpr View kTop{0, 90};
  static constexpr View kFront{180, 0};
  static constexpr View kThreeQuarter{-130, 28};

  static Image render(const MeshData& mesh, View view, int size);
  // Side, top, front and three-quarter views in one row.
  static Image views(const MeshData& mesh, int size);
  // Pictures in rows over a checkerboard that shows transparency, or over a plain backdrop.
  static Image sheet(const std::vector<Image>& pictures, int columns, int cell, bool checkerboard = true);
  static bool writePng(const Image& image, const std::filesystem::path& file);
};

}  // namespace bs
