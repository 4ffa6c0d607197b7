#pragma once

#include <functional>
#include <string>

#include "platform/render/artkit/Image.h"
#include "platform/ui/WidgetRect.h"

namespace bs::test {

// Pixel rectangles of a drawn frame, in window pixels, edges included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  int count = 0;  // pixels that made the box

  bool empty() const { return count == 0; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  float centerX() const { return (static_cast<float>(left) + static_cast<float>(right)) * 0.5f; }
  float centerY() const { return (static_cast<float>(top) + static_cast<float>(bottom)) * 0.5f; }
  std::string text() const;
};

struct Rgb {
  int r, g, b;
};

// The pixels where two frames of the same size differ by more than `tolerance` (sum over
// the three channels); llvmpipe is exact, but blending may round a little differently.
PixelBox changedPixels(const Image& before, const Image& after, int tolerance = 24);
// Pixels inside `area` (clamped to the image) for which the test holds.
int countPixels(const Image& image, const PixelRect& area, const std::function<bool(Rgb)>& test);
// Pixels inside `area` (clamped) that differ between the frames by more than `tolerance`
// and whose colour in `after` passes the test.
int countChanged(
    const Image& before, const Image& after, const PixelRect& area, int tolerance,
    const std::function<bool(Rgb)>& test = [](Rgb) { return true; });
// Mean luminance (Rec. 709 weights, 0 black to 1 white) of the pixels inside `area`, or of
// the pixels of `mask` (the changed pixels between two frames) when one is given.
float meanLuminance(const Image& image, const PixelRect& area);
// How far the two frames lie apart where they differ: the mean of the channels' absolute
// differences over the changed pixels, 0 to 1 (a red sail on a blue sea counts, however alike
// their brightness).
float meanDifference(const Image& before, const Image& after, int tolerance = 24);
// The number of different colours, at five bits a channel.
int distinctColours(const Image& image);

// Open water as the sea shader draws it: blue over red by a margin and darker than the sky.
bool looksLikeSea(Rgb c);

}  // namespace bs::test
