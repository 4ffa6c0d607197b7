/*
 * Turns drawn frames into numbers that a test can compare: boxes, counts, means and a colour
 * tally. Each function reads the red, green and blue bytes of an image and leaves the image as it
 * was; no state is kept between calls. Two frames are compared pixel by pixel through the sum of
 * their absolute channel differences, and only a sum above the tolerance counts as a change.
 */
#include "window-pixels/PixelChecks.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace bs::test {

std::string PixelBox::text() const {
  if (empty()) return "nothing";
  return std::to_string(width()) + "x" + std::to_string(height()) + " at " + std::to_string(left) + "," +
         std::to_string(top) + " (" + std::to_string(count) + " pixels)";
}

PixelBox changedPixels(const Image& before, const Image& after, int tolerance) {
  PixelBox box;
  // Frames of different sizes give the empty box, the same answer as frames with no change.
  if (before.width != after.width || before.height != after.height) return box;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      const std::uint8_t* a = before.at(x, y);
      const std::uint8_t* b = after.at(x, y);
      int difference = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
      if (difference <= tolerance) continue;
      // The first changed pixel sets all four edges; the default left and top of 0 would otherwise
      // win every min below.
      if (box.count == 0) {
        box.left = box.right = x;
        box.top = box.bottom = y;
      }
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      ++box.count;
    }
  }
  return box;
}

namespace {
// Calls `visit(x, y)` for each pixel of the image inside the area.
template <typename Visit>
void forEachInside(const Image& image, const PixelRect& area, Visit visit) {
  // The casts drop the fraction before clamping, and the far edge is exclusive: x 10.6 with width
  // 5 visits columns 10 to 14. An area wholly off the image clamps to an empty range.
  int x0 = std::clamp(static_cast<int>(area.x), 0, image.width);
  int y0 = std::clamp(static_cast<int>(area.y), 0, image.height);
  int x1 = std::clamp(static_cast<int>(area.x + area.width), 0, image.width);
  int y1 = std::clamp(static_cast<int>(area.y + area.height), 0, image.height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) visit(x, y);
  }
}
}  // namespace

int countPixels(const Image& image, const PixelRect& area, const std::function<bool(Rgb)>& test) {
  int count = 0;
  forEachInside(image, area, [&](int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    if (test({p[0], p[1], p[2]})) ++count;
  });
  return count;
}

int countChanged(const Image& before, const Image& after, const PixelRect& area, int tolerance,
                 const std::function<bool(Rgb)>& test) {
  int count = 0;
  forEachInside(after, area, [&](int x, int y) {
    const std::uint8_t* p = before.at(x, y);
    const std::uint8_t* q = after.at(x, y);
    int moved = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
    if (moved > tolerance && test({q[0], q[1], q[2]})) ++count;
  });
  return count;
}

namespace {
float luminance(const std::uint8_t* p) { return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f; }
}  // namespace

float meanLuminance(const Image& image, const PixelRect& area) {
  int x0 = std::clamp(static_cast<int>(area.x), 0, image.width);
  int y0 = std::clamp(static_cast<int>(area.y), 0, image.height);
  int x1 = std::clamp(static_cast<int>(area.x + area.width), 0, image.width);
  int y1 = std::clamp(static_cast<int>(area.y + area.height), 0, image.height);
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x, ++count) sum += luminance(image.at(x, y));
  }
  // An area without pixels gives 0, the same as a black one.
  return count ? static_cast<float>(sum / count) : 0.0f;
}

float meanDifference(const Image& before, const Image& after, int tolerance) {
  double sum = 0;
  int count = 0;
  // Frames of different sizes are compared over their shared top left part.
  for (int y = 0; y < before.height && y < after.height; ++y) {
    for (int x = 0; x < before.width && x < after.width; ++x) {
      const std::uint8_t* a = before.at(x, y);
      const std::uint8_t* b = after.at(x, y);
      int difference = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
      if (difference <= tolerance) continue;
      // 765 is the largest possible sum, so one channel moving by 100 adds about 0.13.
      sum += difference / (3.0 * 255.0);
      ++count;
    }
  }
  return count ? static_cast<float>(sum / count) : 0.0f;
}

int distinctColours(const Image& image) {
  std::unordered_set<int> colours;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    // Dropping the low three bits merges close shades: 200 and 207 both become 25, while 199
    // becomes 24.
    colours.insert((image.pixels[i] >> 3) << 10 | (image.pixels[i + 1] >> 3) << 5 | (image.pixels[i + 2] >> 3));
  }
  return static_cast<int>(colours.size());
}

// {20, 80, 120} passes with an average of 73; {130, 180, 230} is blue enough, but its average of
// 180 is too light.
bool looksLikeSea(Rgb c) { return c.b > c.r + 40 && c.b >= c.g && (c.r + c.g + c.b) / 3 < 150; }

}  // namespace bs::test
