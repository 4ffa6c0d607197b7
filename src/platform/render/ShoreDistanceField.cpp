/*
 * Rasterises ground triangles into a height grid, splits its cells into shore and water by a
 * height threshold, and turns that split into signed distances. bake runs the steps in order:
 * markGround fills the heights, transform spreads squared cell distances from the shore and again
 * from the water, and the two results merge into one grid. Lookups through at read a single cell
 * without blending.
 */
#include "platform/render/ShoreDistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bs {

namespace {

// Lower than any finite height, so a bare cell counts as water and any ground replaces it.
constexpr float kNoGround = -std::numeric_limits<float>::infinity();
// Has to be finite: subtracting two infinities in transformLine would give NaN.
constexpr double kUnreached = 1e20;  // squared cells, far beyond any grid

// Exact one-dimensional squared distance transform: the lower envelope of the parabolas
// rooted at every cell (Felzenszwalb and Huttenlocher).
void transformLine(const double* f, double* d, int count, std::vector<int>& vertex, std::vector<double>& bound) {
  const double infinity = std::numeric_limits<double>::infinity();
  vertex.assign(static_cast<std::size_t>(count), 0);
  bound.assign(static_cast<std::size_t>(count) + 1, 0.0);
  std::size_t k = 0;
  bound[0] = -infinity;
  bound[1] = infinity;
  for (int q = 1; q < count; ++q) {
    double s = 0.0;
    while (true) {
      int p = vertex[k];
      // Where the parabolas of p and q cross. With zero at cells 0 and 3, s = 9 / 6 = 1.5, halfway
      // between them.
      s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
      // The new parabola hides the last one entirely, so that one is dropped. bound[0] is minus
      // infinity, which stops k from going below 0.
      if (s <= bound[k]) {
        --k;
        continue;
      }
      break;
    }
    ++k;
    vertex[k] = q;
    bound[k] = s;
    bound[k + 1] = infinity;
  }
  k = 0;
  // Both q and the bounds ascend, so k only moves forward and the pass stays linear.
  for (int q = 0; q < count; ++q) {
    while (bound[k + 1] < q) ++k;
    int p = vertex[k];
    d[q] = double(q - p) * (q - p) + f[p];
  }
}

}  // namespace

ShoreDistanceField ShoreDistanceField::bake(std::span<const Triangle> ground, const Settings& settings) {
  ShoreDistanceField field;
  field.settings_ = settings;
  field.resolution_ = std::clamp(settings.resolution, 2, 2048);
  // Keeps the cell size above zero, since cellIndex divides by it.
  float size = std::max(settings.size, 1e-3f);
  field.cellSize_ = size / static_cast<float>(field.resolution_);
  field.origin_ = {settings.center.x - size * 0.5f, settings.center.y - size * 0.5f};

  int n = field.resolution_;
  std::vector<float> height(static_cast<std::size_t>(n) * n, kNoGround);
  for (const Triangle& triangle : ground) field.markGround(triangle, height);

  // With water at 0 and a shoal depth of 0.8 the level is -0.8, so ground at -0.5 is shore and
  // ground at -1 is water.
  float shoreLevel = settings.waterLevel - std::max(0.0f, settings.shoalDepth);
  std::vector<double> toShore(height.size(), kUnreached);  // squared cells, for water cells
  std::vector<double> toWater(height.size(), kUnreached);  // squared cells, for shore cells
  bool anyWater = false;
  for (std::size_t i = 0; i < height.size(); ++i) {
    if (height[i] > shoreLevel) {
      toShore[i] = 0.0;
      field.hasShore_ = true;
    } else {
      toWater[i] = 0.0;
      anyWater = true;
    }
  }
  field.distances_.assign(height.size(), kFar);
  if (!field.hasShore_) return field;
  field.transform(toShore);
  if (anyWater) field.transform(toWater);
  for (std::size_t i = 0; i < height.size(); ++i) {
    // Measured from cell centres to the edge between shore and water cells.
    if (toShore[i] > 0.0) {
      // The half cell moves the zero line from the shore cell's centre to its edge: with cells 2
      // units wide, a water cell beside the shore gets (1 - 0.5) * 2 = 1.
      field.distances_[i] = (static_cast<float>(std::sqrt(toShore[i])) - 0.5f) * field.cellSize_;
    } else {
      field.distances_[i] = anyWater ? -(static_cast<float>(std::sqrt(toWater[i])) - 0.5f) * field.cellSize_ : -kFar;
    }
  }
  return field;
}

void ShoreDistanceField::markGround(const Triangle& t, std::vector<float>& height) const {
  // Cells whose centre lies inside the triangle seen from above take its height there.
  float minX = std::min({t.a.x, t.b.x, t.c.x}), maxX = std::max({t.a.x, t.b.x, t.c.x});
  float minZ = std::min({t.a.z, t.b.z, t.c.z}), maxZ = std::max({t.a.z, t.b.z, t.c.z});
  int n = resolution_;
  auto cellOf = [&](float world, float origin) { return cellIndex(world, origin); };
  // A triangle wholly off the grid leaves an empty range, for example x0 = 0 and x1 = -1.
  int x0 = std::max(0, cellOf(minX, origin_.x)), x1 = std::min(n - 1, cellOf(maxX, origin_.x));
  int z0 = std::max(0, cellOf(minZ, origin_.y)), z1 = std::min(n - 1, cellOf(maxZ, origin_.y));
  // Twice the signed area seen from above. Its sign cancels in the weights below, so either
  // winding works.
  float area = (t.b.x - t.a.x) * (t.c.z - t.a.z) - (t.c.x - t.a.x) * (t.b.z - t.a.z);
  if (std::fabs(area) < 1e-9f) return;  // seen edge-on from above
  for (int z = z0; z <= z1; ++z) {
    float pz = origin_.y + (static_cast<float>(z) + 0.5f) * cellSize_;
    for (int x = x0; x <= x1; ++x) {
      float px = origin_.x + (static_cast<float>(x) + 0.5f) * cellSize_;
      float wb = ((px - t.a.x) * (t.c.z - t.a.z) - (t.c.x - t.a.x) * (pz - t.a.z)) / area;
      float wc = ((t.b.x - t.a.x) * (pz - t.a.z) - (px - t.a.x) * (t.b.z - t.a.z)) / area;
      float wa = 1.0f - wb - wc;
      // Tolerates rounding, so a centre on an edge shared by two triangles is not missed by both.
      constexpr float kSlack = -1e-5f;
      if (wa < kSlack || wb < kSlack || wc < kSlack) continue;
      float y = wa * t.a.y + wb * t.b.y + wc * t.c.y;
      float& cell = height[static_cast<std::size_t>(z) * n + x];
      // The highest ground wins, whatever the order of the triangles.
      cell = std::max(cell, y);
    }
  }
}

// Squared distances split by axis, so a pass over columns and then rows gives the exact result. A
// shore cell 4 rows and 3 columns away leaves 16 after the first pass and 16 + 9 = 25 after the
// second.
void ShoreDistanceField::transform(std::vector<double>& squared) const {
  int n = resolution_;
  std::vector<double> line(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n));
  std::vector<int> vertex;
  std::vector<double> bound;
  for (int x = 0; x < n; ++x) {  // columns
    for (int z = 0; z < n; ++z) line[static_cast<std::size_t>(z)] = squared[static_cast<std::size_t>(z) * n + x];
    transformLine(line.data(), out.data(), n, vertex, bound);
    for (int z = 0; z < n; ++z) squared[static_cast<std::size_t>(z) * n + x] = out[static_cast<std::size_t>(z)];
  }
  for (int z = 0; z < n; ++z) {  // rows
    double* row = &squared[static_cast<std::size_t>(z) * n];
    std::copy(row, row + n, line.begin());
    // Writes straight into the row, which works because the input was copied: transformLine still
    // reads f while filling d.
    transformLine(line.data(), row, n, vertex, bound);
  }
}

int ShoreDistanceField::cellIndex(float world, float origin) const {
  // Points far off the field (any float a scene may hold) come out just outside it: a
  // float past int's range does not convert.
  double cell = std::floor((static_cast<double>(world) - origin) / cellSize_);
  // Written as a negation so that NaN also ends up outside the grid.
  if (!(cell >= -1.0)) return -1;
  return static_cast<int>(std::min(cell, static_cast<double>(resolution_)));
}

// Any point outside the square gives kFar, even just beyond a shore at its border.
float ShoreDistanceField::at(float worldX, float worldZ) const {
  if (distances_.empty()) return kFar;
  int x = cellIndex(worldX, origin_.x);
  int z = cellIndex(worldZ, origin_.y);
  if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) return kFar;
  return distances_[static_cast<std::size_t>(z) * resolution_ + x];
}

}  // namespace bs
