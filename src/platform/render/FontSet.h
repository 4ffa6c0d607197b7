#pragma once

#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace bs {

// The fonts of the game's widgets and the inspector, rasterised into Dear ImGui's atlas
// at a few sizes chosen for the window, so text stays crisp from 1280x720 to 4K. Labels
// pick the nearest size at or above what they need; larger text is scaled up from the
// largest.
class FontSet {
 public:
  // Label sizes in reference pixels that get their own raster; scaled by the window.
  static constexpr float kReferenceSizes[] = {18.0f, 26.0f, 36.0f, 52.0f, 76.0f, 110.0f};
  static constexpr float kSmallestPixels = 10.0f;   // raster size floor, window pixels
  static constexpr float kLargestPixels = 144.0f;   // raster size cap, window pixels
  static constexpr float kInterfacePixels = 15.0f;  // the inspector's text, window pixels
  static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Latin, Latin-1 and the Cyrillic letters of Russian, with the usual punctuation.
  static const unsigned short* glyphRanges();

  // Fills the atlas (clearing it first) for a window whose reference pixel is `scale`
  // window pixels. The error names the font file that could not be read.
  std::string build(ImFontAtlas& atlas, float scale);
  // The raster to draw text of that many window pixels with.
  ImFont* pick(float pixels) const;
  ImFont* interfaceFont() const { return interface_; }
  float scale() const { return scale_; }
  // Whether a window at this scale should get a new raster (it changed by over 15%).
  bool needsRebuild(float scale) const;

 private:
  struct Sized {
    float pixels;
    ImFont* font;
  };
  std::vector<Sized> labels_;
  ImFont* interface_ = nullptr;
  float scale_ = 0.0f;
};

}  // namespace bs
