/*
 * Draws a mesh into a small picture on the CPU and arranges such pictures on sheets that can be
 * saved as PNG. render() fits the mesh to the frame, fills triangles into a depth and a colour
 * buffer at three times the size, and averages these down to pixels with alpha. views() calls
 * render() for four fixed cameras and passes the results to sheet(), which blends them over an
 * opaque background.
 */
#include "MeshPreview.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Quaternion.h"

namespace bs {

namespace {

// Samples along each side of a pixel, so 9 per pixel, and the buffers hold 9 times the picture's
// pixels.
constexpr int kSupersample = 3;

// The camera's axes in world space. They are perpendicular and of unit length, so a dot product
// with each gives a point's coordinate in the view.
struct Camera {
  Vector3 right, up, forward;
};

Camera camera(MeshPreview::View view) {
  // A positive angle about x lowers the forward axis: the camera looks down.
  Quaternion q = Quaternion::euler(view.pitchDegrees, view.yawDegrees, 0);
  return {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies, and zero means on it.
float edge(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

Image MeshPreview::render(const MeshData& mesh, View view, int size) {
  int big = size * kSupersample;
  // Starts at infinity so that the first surface to reach a sample wins. The colours start at
  // zero, alpha included, so samples nothing covers stay transparent.
  std::vector<float> depth(static_cast<std::size_t>(big) * big, std::numeric_limits<float>::infinity());
  std::vector<float> color(static_cast<std::size_t>(big) * big * 4, 0.0f);
  Camera cam = camera(view);
  // Fit the projected bounds, keeping the aspect.
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (const MeshVertex& v : mesh.vertices) {
    float x = Vector3::dot(v.position, cam.right), y = Vector3::dot(v.position, cam.up);
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  // One extent serves both axes, so the longer one fills the frame and shapes aren't stretched.
  // Bounds of 4 by 2 give 4.241, leaving the mesh about 94 percent of the width. The small addend
  // keeps the divisor above zero when all vertices project to one point.
  float extent = std::max(maxX - minX, maxY - minY) * 1.06f + 1e-3f;
  float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
  auto toScreen = [&](Vector3 p, float& sx, float& sy, float& sz) {
    sx = ((Vector3::dot(p, cam.right) - cx) / extent + 0.5f) * static_cast<float>(big);
    // Subtracted because rows count downward while the camera's up axis points upward.
    sy = (0.5f - (Vector3::dot(p, cam.up) - cy) / extent) * static_cast<float>(big);
    sz = Vector3::dot(p, cam.forward);
  };
  Vector3 sun = Vector3{0.45f, 0.8f, 0.4f}.normalized();
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex* v[3] = {&mesh.vertices[mesh.indices[t]], &mesh.vertices[mesh.indices[t + 1]],
                              &mesh.vertices[mesh.indices[t + 2]]};
    // Decided by the first vertex's stored normal, not by the winding on screen. There is no
    // perspective, so the one forward axis serves for every triangle; faces seen exactly edge-on
    // are skipped too.
    if (Vector3::dot(v[0]->normal, cam.forward) >= 0.0f) continue;  // back face
    float x[3], y[3], z[3];
    for (int i = 0; i < 3; ++i) toScreen(v[i]->position, x[i], y[i], z[i]);
    float area = edge(x[0], y[0], x[1], y[1], x[2], y[2]);
    // The weights below are divided by this area. It may have either sign, because dividing by it
    // makes the weights positive inside the triangle for both windings.
    if (std::fabs(area) < 1e-9f) continue;
    // Ranges from 0.42 for faces turned away from the sun to 1 for faces square to it, one value
    // for the whole triangle.
    float light = 0.42f + 0.58f * std::max(0.0f, Vector3::dot(v[0]->normal, sun));
    // The triangle's box is clamped to the buffer, which keeps the writes below within bounds.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
    int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
    int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
    for (int py = y0; py <= y1; ++py) {
      for (int px = x0; px <= x1; ++px) {
        float fx = static_cast<float>(px) + 0.5f, fy = static_cast<float>(py) + 0.5f;
        float w0 = edge(x[1], y[1], x[2], y[2], fx, fy) / area;
        float w1 = edge(x[2], y[2], x[0], y[0], fx, fy) / area;
        float w2 = 1.0f - w0 - w1;
        // Points exactly on an edge count as inside, so neighbouring triangles leave no gap; the
        // depth test settles which of them keeps the sample.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // Plain linear weights are exact for depth here because the projection has no perspective.
        float d = w0 * z[0] + w1 * z[1] + w2 * z[2];
        std::size_t i = static_cast<std::size_t>(py) * big + px;
        if (d >= depth[i]) continue;
        depth[i] = d;
        // Height is taken per sample, so a triangle crossing the waterline is tinted only below
        // it. A lit grey of 0.5 becomes 0.275, 0.43, 0.57.
        float worldY = w0 * v[0]->position.y + w1 * v[1]->position.y + w2 * v[2]->position.y;
        Color c = v[0]->color;
        float r = c.r * light, g = c.g * light, b = c.b * light;
        if (worldY < -0.02f) r = r * 0.55f, g = g * 0.7f + 0.08f, b = b * 0.7f + 0.22f;
        color[i * 4] = r, color[i * 4 + 1] = g, color[i * 4 + 2] = b, color[i * 4 + 3] = 1.0f;
      }
    }
  }
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          std::size_t i = (static_cast<std::size_t>(y * kSupersample + sy) * big + x * kSupersample + sx) * 4;
          for (int c = 0; c < 4; ++c) sum[c] += color[i + c];
        }
      }
      std::uint8_t* out = image.at(x, y);
      // Covered samples carry alpha 1, so this sum counts them. Dividing the colour by it rather
      // than by 9 keeps outlines from darkening: with 3 of 9 covered, the pixel has the full
      // colour of those three and an alpha of 85.
      float alpha = sum[3];
      for (int c = 0; c < 3; ++c) {
        float value = alpha > 0 ? sum[c] / alpha : 0.0f;
        out[c] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
      }
      out[3] = static_cast<std::uint8_t>(alpha / (kSupersample * kSupersample) * 255.0f + 0.5f);
    }
  }
  return image;
}

Image MeshPreview::views(const MeshData& mesh, int size) {
  return sheet({render(mesh, kSide, size), render(mesh, kTop, size), render(mesh, kFront, size),
                render(mesh, kThreeQuarter, size)},
               4, size);
}

Image MeshPreview::sheet(const std::vector<Image>& pictures, int columns, int cell, bool checkerboard) {
  // Rounds up, so 5 pictures in 4 columns take 2 rows. The column count must be above zero. With
  // no pictures the sheet still gets one row of background.
  int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  Image out(columns * cell, std::max(1, rows) * cell);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t* p = out.at(x, y);
      if (checkerboard) {
        std::uint8_t shade = ((x / 8 + y / 8) % 2) ? 200 : 232;
        p[0] = p[1] = p[2] = shade;
      } else {
        p[0] = 222, p[1] = 232, p[2] = 238;
      }
      p[3] = 255;
    }
  }
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const Image& pic = pictures[n];
    // The remainder gives the column and the quotient the row: picture 5 in 4 columns with cells
    // of 64 starts at (64, 64).
    int ox = static_cast<int>(n) % columns * cell, oy = static_cast<int>(n) / columns * cell;
    // Larger pictures are cropped to the cell, smaller ones sit in its top left corner; nothing is
    // rescaled.
    for (int y = 0; y < std::min(cell, pic.height); ++y) {
      for (int x = 0; x < std::min(cell, pic.width); ++x) {
        const std::uint8_t* s = pic.at(x, y);
        std::uint8_t* d = out.at(ox + x, oy + y);
        float a = s[3] / 255.0f;
        // Blends by the picture's alpha and leaves the sheet's own alpha at 255.
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(s[c] * a + d[c] * (1 - a) + 0.5f);
      }
    }
  }
  return out;
}

bool MeshPreview::writePng(const Image& image, const std::filesystem::path& file) {
  // The last argument is the length of a row in bytes, so pixels must be packed as four bytes each
  // with no padding. A file that can't be written gives false.
  return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4) != 0;
}

}  // namespace bs
