/*
 * Reads the back buffer into an image and writes images out as PNG files. Capture delivers rows
 * from the top with full alpha, and the writer drops that alpha, encodes in memory and only then
 * touches the disk. Failures come back as text, with an empty string for success.
 */
#include "platform/render/Screenshot.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>
#include <system_error>

#include <stb_image_write.h>

namespace bs {

Image Screenshot::capture(const GlFunctions& gl, int width, int height) {
  Image image(std::max(width, 0), std::max(height, 0));
  // Zero or negative sizes end here, before any GL call is made.
  if (image.pixels.empty()) return image;
  gl.finish();
  gl.readBuffer(GL_BACK);
  gl.pixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL's rows start at the bottom.
  std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows in pairs from the outside in; with 5 rows, two pairs swap and the middle one stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = image.at(0, y);
    std::uint8_t* bottom = image.at(0, height - 1 - y);
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  // Blending can leave other alpha values in the buffer, which would make the picture partly
  // see-through.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

std::string Screenshot::writePng(const Image& image, const std::filesystem::path& file) {
  std::string name = file.string();
  if (image.width <= 0 || image.height <= 0) return "screenshot " + name + ": the window has no pixels";
  std::error_code error;
  std::filesystem::path folder = file.parent_path();
  // An empty parent means the current folder, so there is nothing to check.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    return "cannot write screenshot " + name + ": folder " + folder.string() + " does not exist";
  }
  if (std::filesystem::is_directory(file, error)) return "cannot write screenshot " + name + ": it is a folder";
  // Encoded in memory first, so a failed write is noticed and leaves no half file behind.
  std::vector<std::uint8_t> encoded;
  // stb may hand over the file in several pieces, so each is added to the end.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  // A window is opaque: three channels and stb's tightest compression make a smaller file.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  for (std::size_t from = 0, to = 0; to < rgb.size(); from += 4, to += 3) {
    std::memcpy(&rgb[to], &image.pixels[from], 3);
  }
  // This is a global of stb, so the level stays set for later PNG writes as well.
  stbi_write_png_compression_level = 9;
  if (!stbi_write_png_to_func(append, &encoded, image.width, image.height, 3, rgb.data(), image.width * 3)) {
    return "cannot encode screenshot " + name;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  bool opened = static_cast<bool>(out);
  if (opened) {
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Closing flushes the last bytes, so a full disk shows up in the stream's state before it is
    // tested below.
    out.close();
  }
  if (!opened || !out) {
    // Removes the file only if it was opened: one that could not be opened was never touched and
    // stays.
    if (opened) std::filesystem::remove(file, error);
    return "cannot write screenshot " + name + " (no permission or disk full?)";
  }
  return "";
}

}  // namespace bs
