#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bs {

// An RGBA8 picture, rows from the top, four bytes a pixel, alpha not premultiplied.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Image() = default;
  Image(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
  bool operator==(const Image&) const = default;
};

// What an icon lookup gives: the picture, or an error naming what went wrong.
struct ImageResult {
  Image image;
  std::string error;  // empty when the picture was drawn
  bool ok() const { return error.empty(); }
};

}  // namespace bs
