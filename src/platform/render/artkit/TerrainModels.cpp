/*
 * Builds three meshes for the sea: an island, a sandbar and a rock. The first two start from a
 * height function and a colour function, which buildGround samples over a grid and turns into
 * tinted triangles; the rock consists of stretched spheres alone. On the island a single
 * IslandShape gives the ground level to terrain, trees, boulders and anchors, so they agree on
 * where the surface lies. Jitter and shades are hashed from grid indices, while tree places and
 * boulder sizes come from one seeded generator.
 */
#include "platform/render/artkit/TerrainModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/MathConstants.h"
#include "platform/core/Random.h"
#include "platform/render/artkit/MeshBuilder.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

// Eases from 0 at edge0 to 1 at edge1. The edges may run downward: smoothstep(0.88, 0.7, d) is 0
// at d = 0.88 and 1 at d = 0.7. They must differ, since their difference is the divisor.
float smoothstep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A repeatable number in [0, 1) for grid coordinates, so jitter and tints need no state.
float hashUnit(int a, int b, int c) {
  std::uint64_t h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full ^
                    static_cast<std::uint64_t>(c) * 0x165667B19E3779F9ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  // Keeps the top 24 bits, which a float holds exactly, so the quotient cannot round up to 1.
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

Color tint(Color c, float amount) {
  return {std::clamp(c.r * amount, 0.0f, 1.0f), std::clamp(c.g * amount, 0.0f, 1.0f),
          std::clamp(c.b * amount, 0.0f, 1.0f), c.a};
}

// A height field over a rectangle of cells; cells lying wholly deeper than `dropBelow` are left
// out, and each triangle is coloured from its middle and its slope.
struct Ground {
  float halfX;
  float halfZ;
  float cell;       // units
  // Must stay below 1, or neighbouring corners could meet. With 0.55 and a cell of 2.4 a corner
  // moves at most 0.66 units along each axis.
  float jitter;     // fraction of a cell the grid corners are moved by
  float dropBelow;  // units
  std::function<float(float x, float z)> height;
  std::function<Color(Vector3 middle, float upness, float shade)> color;
};

void buildGround(MeshBuilder& b, const Ground& g) {
  // Rounding up lets the grid pass the far edge by less than a cell: 2 * 61 / 2.4 gives 51
  // columns, ending at x = 61.4.
  int columns = static_cast<int>(std::ceil(2.0f * g.halfX / g.cell));
  int rows = static_cast<int>(std::ceil(2.0f * g.halfZ / g.cell));
  std::vector<Vector3> points(static_cast<std::size_t>((columns + 1) * (rows + 1)));
  auto at = [&](int i, int j) -> Vector3& { return points[static_cast<std::size_t>(j * (columns + 1) + i)]; };
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      bool edge = i == 0 || j == 0 || i == columns || j == rows;
      float jx = edge ? 0.0f : (hashUnit(i, j, 1) - 0.5f) * g.jitter * g.cell;
      float jz = edge ? 0.0f : (hashUnit(i, j, 2) - 0.5f) * g.jitter * g.cell;
      float x = -g.halfX + static_cast<float>(i) * g.cell + jx;
      float z = -g.halfZ + static_cast<float>(j) * g.cell + jz;
      at(i, j) = {x, g.height(x, z), z};
    }
  }
  // The callers' corner order makes the normal point up on level ground, which the `upness` tests
  // rely on. The shade runs from 0.94 to 1.06 and is hashed with 3 + k to keep it apart from the
  // jitter keys 1 and 2.
  auto face = [&](Vector3 p, Vector3 q, Vector3 r, int i, int j, int k) {
    Vector3 n = Vector3::cross(q - p, r - p).normalized();
    b.setColor(g.color((p + q + r) * (1.0f / 3.0f), n.y, 0.94f + 0.12f * hashUnit(i, j, 3 + k)));
    b.triangle(p, q, r);
  };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      Vector3 p00 = at(i, j), p10 = at(i + 1, j), p11 = at(i + 1, j + 1), p01 = at(i, j + 1);
      if (std::max({p00.y, p10.y, p11.y, p01.y}) < g.dropBelow) continue;
      if ((i + j) % 2 == 0) {
        face(p00, p01, p11, i, j, 0);
        face(p00, p11, p10, i, j, 1);
      } else {
        face(p00, p01, p10, i, j, 0);
        face(p10, p01, p11, i, j, 1);
      }
    }
  }
}

void tree(MeshBuilder& b, Vector3 base, float size, float shade) {
  b.setColor(Palette::bark);
  b.rod(base + Vector3{0, -0.3f, 0}, base + Vector3{0, 1.6f * size, 0}, 0.22f * size, 5, 0.14f * size);
  b.setColor(tint(Palette::darkGrass, shade));
  b.cone(base + Vector3{0, 1.1f * size, 0}, 1.5f * size, 2.4f * size, 7);
  b.setColor(tint(Palette::darkGrass, shade * 1.12f));
  b.cone(base + Vector3{0, 2.4f * size, 0}, 1.1f * size, 2.0f * size, 7);
}

void boulder(MeshBuilder& b, Vector3 center, Vector3 size, std::uint64_t seed, Color color) {
  auto part = b.scope();
  b.translate(center);
  b.scale(size);
  b.setColor(color);
  b.icosphere({}, 1.0f, 1, 0.22f, seed);
}

struct Site {
  float x;
  float z;
  float radius;  // flat ground around the centre, units
};

// In the island's building order, matching TerrainModels::kSiteNames.
const Site kSites[] = {{-14, 14, 7.5f},  {-30, 2, 7.5f},  {0, 2, 7.5f},   {-16, -12, 7.5f}, {14, 14, 7.0f},
                       {-33, -17, 7.5f}, {16, -10, 6.5f}, {33, -3, 8.0f}, {2, -30, 7.5f},   {42, 15, 5.0f}};
constexpr float kSiteFalloff = 4.0f;  // units from flat ground back to the natural slope, 1 to 10

// A bell-shaped mound: `spread` units from its middle it keeps e^-0.5, about 61%, of its height,
// so the 13 unit hill adds 7.9 at 7 units out.
struct Hill {
  float x, z, height, spread;
};
const Hill kHills[] = {{-2, 23, 13, 7}, {-37, 14, 9, 6}, {30, 21, 8, 6}, {-12, -26, 7, 6}, {18, -26, 5, 5}};

class IslandShape {
 public:
  // Distance from the centre as a fraction of the way to the shore (1 on the waterline).
  float reach(float x, float z) const {
    float angle = std::atan2(z, x);
    // Each wave fits a whole number of times into a turn, so the shoreline closes without a step
    // where atan2 jumps from pi to -pi. The sizes sum to 0.15, keeping the divisor between 0.85
    // and 1.15.
    float wobble = 1.0f + 0.07f * std::sin(3 * angle + 0.8f) + 0.05f * std::sin(5 * angle + 2.3f) +
                   0.03f * std::sin(8 * angle + 0.5f);
    return std::sqrt(square(x / kHalfX) + square(z / kHalfZ)) / wobble;
  }
  // Ground without hills, undulation or sites: sea bed, beach, then the grass plateau.
  float base(float x, float z) const {
    // The pieces join without a step: 0 at d = 1 and 0.7 at d = 0.88, then up to 1.8 from d = 0.7
    // inward. The sea bed reaches its -3 floor at d = 1.1875.
    float d = reach(x, z);
    if (d > 1.0f) return std::max(-3.0f, -(d - 1.0f) * 16.0f);
    if (d > 0.88f) return (1.0f - d) / 0.12f * 0.7f;
    return 0.7f + 1.1f * smoothstep(0.88f, 0.7f, d);
  }
  float natural(float x, float z) const {
    float d = reach(x, z);
    // Fades undulation and hills to nothing at d = 0.9, so the beach keeps its plain slope.
    float inland = smoothstep(0.9f, 0.72f, d);
    float h = base(x, z) + inland * 0.35f * (std::sin(0.21f * x + 1.3f) * std::sin(0.17f * z + 0.4f));
    for (const Hill& hill : kHills) {
      float r2 = square(x - hill.x) + square(z - hill.z);
      h += inland * hill.height * std::exp(-r2 / (2 * hill.spread * hill.spread));
    }
    return h;
  }
  float height(float x, float z) const {
    float h = natural(x, z);
    // Pulls the ground to the site's level without hills: fully inside the radius, half way 2
    // units beyond it, not at all from 4 units. Sites are blended in turn, so where two overlap
    // the later one weighs more.
    for (const Site& s : kSites) {
      float r = std::sqrt(square(x - s.x) + square(z - s.z));
      float flat = 1.0f - smoothstep(s.radius, s.radius + kSiteFalloff, r);
      h += (base(s.x, s.z) - h) * flat;
    }
    return h;
  }
  // Ignores p.y. A negative margin shrinks the circle, but radius + margin must not drop below 0,
  // because squaring would hide the sign.
  bool onSite(Vector3 p, float margin) const {
    for (const Site& s : kSites) {
      if (square(p.x - s.x) + square(p.z - s.z) < square(s.radius + margin)) return true;
    }
    return false;
  }

  static constexpr float kHalfX = 50.0f;  // shore's half length along x before the wobble, units, 30 to 55
  static constexpr float kHalfZ = 36.5f;  // along z, units, 20 to 40

 private:
  static float square(float v) { return v * v; }
};

Color islandColor(const IslandShape& shape, Vector3 m, float upness, float shade) {
  // The order of the tests matters: site earth wins over everything, and steep high faces turn to
  // rock before their height can make them dark grass. The -0.6 keeps the earth just inside the
  // flat circle.
  if (shape.onSite(m, -0.6f)) return tint({0.68f, 0.58f, 0.42f}, shade);
  if (m.y < -0.05f)
    return tint(Color::lerp(Palette::wetSand, Palette::sand, std::max(0.0f, 1 + m.y / 2)), shade);
  if (m.y < 0.72f) return tint(Palette::sand, shade);
  if (upness < 0.8f && m.y > 2.5f) return tint(Palette::rock, shade);
  if (m.y > 6.5f) return tint(Palette::darkGrass, shade);
  return tint(Palette::grass, shade);
}

}  // namespace

MeshData TerrainModels::homeIsland() {
  MeshBuilder b("island_home");
  IslandShape shape;
  Ground ground{61.0f,
                46.0f,
                2.4f,
                0.55f,
                -1.7f,
                [&](float x, float z) { return shape.height(x, z); },
                [&](Vector3 m, float upness, float shade) { return islandColor(shape, m, upness, shade); }};
  buildGround(b, ground);

  Random random(7);
  int planted = 0;
  // The attempt limit ends the loop even if few spots qualify, so 24 is a maximum. A rejected spot
  // uses two draws and a planted tree four, so changing a rule here also shifts later trees and
  // the boulder sizes below.
  for (int attempt = 0; attempt < 400 && planted < 24; ++attempt) {
    float x = random.range(-45.0f, 45.0f), z = random.range(-32.0f, 32.0f);
    Vector3 p{x, shape.height(x, z), z};
    if (shape.reach(x, z) > 0.8f || p.y > 5.0f || shape.onSite(p, 2.5f)) continue;
    tree(b, p, random.range(0.8f, 1.25f), random.range(0.9f, 1.1f));
    ++planted;
  }
  for (int i = 0; i < 7; ++i) {
    float angle = 2.0f * kPi * (static_cast<float>(i) + 0.3f) / 7.0f;
    float x = std::cos(angle) * IslandShape::kHalfX * 1.0f, z = std::sin(angle) * IslandShape::kHalfZ * 1.0f;
    // Along one direction reach() grows in proportion to distance, so a single scaling puts the
    // boulder at reach 0.98, just inside the waterline.
    float scaleToShore = 0.98f / shape.reach(x, z);
    x *= scaleToShore, z *= scaleToShore;
    Vector3 p{x, shape.height(x, z), z};
    if (shape.onSite(p, 2.0f)) continue;
    float size = random.range(1.4f, 2.6f);
    boulder(b, p, {size * 1.2f, size, size}, 40 + static_cast<std::uint64_t>(i), Palette::rock);
  }
  // One index reads both tables, so kSites needs an entry for each name. The anchor height is the
  // level that height() flattens the site to.
  for (std::size_t i = 0; i < kSiteNames.size(); ++i) {
    const Site& s = kSites[i];
    Vector3 facing = Vector3{s.x, 0, s.z}.normalized();
    if (facing.lengthSquared() == 0.0f) facing = Vector3::forward();
    b.anchor("site_" + std::string(kSiteNames[i]), {s.x, shape.base(s.x, s.z), s.z}, facing);
  }
  return b.finish();
}

MeshData TerrainModels::shoal() {
  MeshBuilder b("shoal");
  auto reach = [](float x, float z) {
    float angle = std::atan2(z, x);
    float wobble = 1.0f + 0.1f * std::sin(2 * angle + 0.6f) + 0.06f * std::sin(5 * angle + 1.9f);
    return std::sqrt((x / 14.0f) * (x / 14.0f) + (z / 4.6f) * (z / 4.6f)) / wobble;
  };
  auto height = [&](float x, float z) {
    float d = reach(x, z);
    // Ripple aside, the crest stands 0.28 above the sea and goes under at a reach of about 0.38.
    return std::max(-2.2f, 0.28f - 1.9f * d * d + 0.12f * std::sin(0.9f * x));
  };
  auto color = [](Vector3 m, float, float shade) {
    if (m.y > 0.0f) return tint(Palette::sand, shade);
    return tint(Color::lerp(Palette::wetSand, Palette::sand, std::clamp(1.0f + m.y, 0.0f, 1.0f)), shade);
  };
  buildGround(b, {16.5f, 6.5f, 1.1f, 0.5f, -1.7f, height, color});
  boulder(b, {-6.5f, -0.2f, 1.0f}, {0.9f, 0.6f, 0.8f}, 3, Palette::darkStone);
  boulder(b, {5.0f, -0.1f, -1.3f}, {0.7f, 0.5f, 0.9f}, 4, Palette::darkStone);
  return b.finish();
}

MeshData TerrainModels::rock() {
  MeshBuilder b("rock");
  boulder(b, {0, 0.6f, 0}, {2.8f, 3.9f, 2.5f}, 11, Palette::rock);
  boulder(b, {1.9f, -0.2f, 1.0f}, {1.5f, 1.8f, 1.4f}, 12, Palette::darkStone);
  boulder(b, {-1.7f, -0.4f, -0.9f}, {1.3f, 1.4f, 1.6f}, 13, Palette::rock);
  MeshData mesh = b.finish();
  // Sunlit tops a little paler, undersides darker: reads as weathered stone at a distance.
  for (MeshVertex& v : mesh.vertices) {
    // Needs the normals, so it runs on the finished mesh: 1.1 facing up, 0.85 facing sideways, 0.6
    // facing down.
    float lift = 0.85f + 0.25f * v.normal.y;
    v.color = tint(v.color, lift);
  }
  return mesh;
}

}  // namespace bs
