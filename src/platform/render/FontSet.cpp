/*
 * Rasterises one interface font and a rising series of label sizes into the atlas, then hands out
 * the raster that fits a requested size. A rebuild clears the atlas, so font pointers obtained
 * earlier must not be used afterwards.
 */
#include "platform/render/FontSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <imgui.h>

namespace bs {

const unsigned short* FontSet::glyphRanges() {
  // Inclusive pairs ended by a zero. Static because ImGui keeps the pointer and reads it when the
  // atlas is built.
  static const ImWchar ranges[] = {
      0x0020, 0x007E,  // Basic Latin
      0x00A0, 0x00FF,  // Latin-1: no-break space, guillemets, degree sign
      0x0400, 0x045F,  // Cyrillic: Russian letters with Ё and ё
      0x2010, 0x2026,  // dashes, quotes, bullet, ellipsis
      0x2116, 0x2116,  // numero sign
      0,
  };
  return ranges;
}

std::string FontSet::build(ImFontAtlas& atlas, float scale) {
  atlas.Clear();
  labels_.clear();
  interface_ = nullptr;
  // Checked up front because ImGui by default asserts on a font file it cannot open.
  for (const char* file : {kRegularFile, kBoldFile}) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
      return std::string("font file ") + file + " not found (install fonts-dejavu-core)";
    }
  }
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  interface_ = atlas.AddFontFromFileTTF(kRegularFile, kInterfacePixels, &config, glyphRanges());
  for (float reference : kReferenceSizes) {
    float pixels = std::round(std::clamp(reference * scale, kSmallestPixels, kLargestPixels));
    // Clamping can make neighbours equal: at scale 2, sizes 76 and 110 both become 144, and the
    // second is skipped. This keeps the list strictly rising, as pick needs.
    if (!labels_.empty() && labels_.back().pixels >= pixels) continue;
    // Big glyphs gain nothing from oversampling and would crowd the atlas.
    config.OversampleH = pixels < 32.0f ? 2 : 1;
    ImFont* font = atlas.AddFontFromFileTTF(kBoldFile, pixels, &config, glyphRanges());
    if (!font) return std::string("font file ") + kBoldFile + " could not be read";
    labels_.push_back({pixels, font});
  }
  if (!interface_) return std::string("font file ") + kRegularFile + " could not be read";
  if (!atlas.Build()) return "the font atlas could not be built";
  // Set only on success, so a first build that fails leaves needsRebuild true.
  scale_ = scale;
  return "";
}

ImFont* FontSet::pick(float pixels) const {
  for (const Sized& sized : labels_) {
    // Allows 3% of enlargement: text of 37 pixels still uses a 36 raster, as 37 * 0.97 = 35.89.
    if (sized.pixels >= pixels * 0.97f) return sized.font;
  }
  return labels_.empty() ? interface_ : labels_.back().font;
}

bool FontSet::needsRebuild(float scale) const {
  if (scale_ <= 0.0f) return true;
  float ratio = scale / scale_;
  return ratio > 1.15f || ratio < 1.0f / 1.15f;
}

}  // namespace bs
