#pragma once

#include <span>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

// How far every point of the sea lies from land or a shoal: a grid over the sea's square,
// baked once from the triangles of the "Grund" objects. The sea shader reads it for the
// shallow colour and the foam along the shore.
class ShoreDistanceField {
 public:
  struct Triangle {
    Vector3 a, b, c;  // world space
  };
  struct Settings {
    Vector2 center;            // world x and z of the square's centre
    float size = 100.0f;       // side of the square, world units
    int resolution = 256;      // cells along each side, 2 to 2048
    float waterLevel = 0.0f;   // world height of the sea surface
    float shoalDepth = 0.8f;   // ground less than this far below the surface counts as shore, world units
  };

  static ShoreDistanceField bake(std::span<const Triangle> ground, const Settings& settings);

  // Signed distance in world units from the shore line: positive over water, negative over
  // land and shoals (how far in from their edge); kFar without any shore.
  float at(float worldX, float worldZ) const;
  int resolution() const { return resolution_; }
  float cellSize() const { return cellSize_; }
  // Row-major from the square's low-x, low-z corner.
  const std::vector<float>& distances() const { return distances_; }
  bool hasShore() const { return hasShore_; }

  static constexpr float kFar = 100000.0f;  // world units, "no shore anywhere near"

 private:
  void markGround(const Triangle& triangle, std::vector<float>& height) const;
  void transform(std::vector<double>& squared) const;
  // The cell of a world coordinate along one axis, from -1 to the resolution.
  int cellIndex(float world, float origin) const;

  Settings settings_;
  int resolution_ = 0;
  float cellSize_ = 1.0f;
  Vector2 origin_;  // world x, z of the low corner
  std::vector<float> distances_;
  bool hasShore_ = false;
};

}  // namespace bs
