/*
 * Turns a LandForm into a coloured mesh, choosing the method by its kind. Islands and shoals
 * sample LandForm::height on a jittered grid through buildGround, then get boulders, and islands
 * also trees and site anchors; a rock is only a few stretched boulders. Jitter and shading come
 * from a hash of the grid coordinates and the rest from fixed or given seeds, so the same form is
 * meant to give the same land each time.
 */
#include "platform/render/artkit/TerrainModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MathConstants.h"
#include "platform/core/Random.h"
#include "platform/render/artkit/LandForm.h"
#include "platform/render/artkit/MeshBuilder.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

// A repeatable number in [0, 1) for grid coordinates, so jitter and tints need no state.
float hashUnit(int a, int b, int c) {
  // Each coordinate has its own multiplier, so swapping a and b gives a different number. The
  // casts make negative coordinates wrap instead of overflowing.
  std::uint64_t h = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full ^
                    static_cast<std::uint64_t>(c) * 0x165667B19E3779F9ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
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
  // Below 1, neighbouring corners cannot pass each other: at 0.55 each moves at most 0.275 of a
  // cell either way.
  float jitter;     // fraction of a cell the grid corners are moved by
  float dropBelow;  // units
  std::function<float(float x, float z)> height;
  // upness is the y of the triangle's unit normal, 1 on level ground; shade is a brightness factor
  // from 0.94 to 1.06.
  std::function<Color(Vector3 middle, float upness, float shade)> color;
};

void buildGround(MeshBuilder& b, const Ground& g) {
  // Rounding up lets the grid overshoot on the positive side: 122 units in cells of 2.4 make 51
  // columns, ending 0.4 units past halfX.
  int columns = static_cast<int>(std::ceil(2.0f * g.halfX / g.cell));
  int rows = static_cast<int>(std::ceil(2.0f * g.halfZ / g.cell));
  std::vector<Vector3> points(static_cast<std::size_t>((columns + 1) * (rows + 1)));
  auto at = [&](int i, int j) -> Vector3& { return points[static_cast<std::size_t>(j * (columns + 1) + i)]; };
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      // Border corners stay unjittered, which keeps the outer edge straight.
      bool edge = i == 0 || j == 0 || i == columns || j == rows;
      float jx = edge ? 0.0f : (hashUnit(i, j, 1) - 0.5f) * g.jitter * g.cell;
      float jz = edge ? 0.0f : (hashUnit(i, j, 2) - 0.5f) * g.jitter * g.cell;
      float x = -g.halfX + static_cast<float>(i) * g.cell + jx;
      float z = -g.halfZ + static_cast<float>(j) * g.cell + jz;
      // The height is taken at the jittered position, so each corner lies on the true surface.
      at(i, j) = {x, g.height(x, z), z};
    }
  }
  auto face = [&](Vector3 p, Vector3 q, Vector3 r, int i, int j, int k) {
    Vector3 n = Vector3::cross(q - p, r - p).normalized();
    // The third hash input starts at 3 to stay apart from the 1 and 2 used for jitter, and k gives
    // a cell's two triangles different shades.
    b.setColor(g.color((p + q + r) * (1.0f / 3.0f), n.y, 0.94f + 0.12f * hashUnit(i, j, 3 + k)));
    b.triangle(p, q, r);
  };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      Vector3 p00 = at(i, j), p10 = at(i + 1, j), p11 = at(i + 1, j + 1), p01 = at(i, j + 1);
      // The highest corner decides: a cell reaching from -2.0 up to -1.6 is kept when dropBelow is
      // -1.7.
      if (std::max({p00.y, p10.y, p11.y, p01.y}) < g.dropBelow) continue;
      // Alternating the diagonal like a chessboard avoids a grain running one way. All four
      // triangles are wound so that their normals point up.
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
  // The trunk starts 0.3 units underground so that it shows no gap on a slope, and ends inside the
  // lower cone, which spans 1.1 to 3.5 at size 1.
  b.rod(base + Vector3{0, -0.3f, 0}, base + Vector3{0, 1.6f * size, 0}, 0.22f * size, 5, 0.14f * size);
  b.setColor(tint(Palette::darkGrass, shade));
  b.cone(base + Vector3{0, 1.1f * size, 0}, 1.5f * size, 2.4f * size, 7);
  b.setColor(tint(Palette::darkGrass, shade * 1.12f));
  b.cone(base + Vector3{0, 2.4f * size, 0}, 1.1f * size, 2.0f * size, 7);
}

void boulder(MeshBuilder& b, Vector3 center, Vector3 size, std::uint64_t seed, Color color) {
  auto part = b.scope();
  // Translating before scaling keeps the centre out of the stretch. The sphere has radius 1, so
  // size holds half-widths, not full widths.
  b.translate(center);
  b.scale(size);
  b.setColor(color);
  b.icosphere({}, 1.0f, 1, 0.22f, seed);
}

// The ground's colour at a triangle's middle, from its height and slope.
Color landColor(const LandForm& form, Vector3 m, float upness, float shade) {
  // The order of these tests matters: a site overrides height, and a steep face above 6.5 becomes
  // stone before the dark grass rule is reached. The negative margin leaves a 0.6 unit rim of the
  // flat in its natural colour.
  if (form.onSite(m.x, m.z, -0.6f)) return tint({0.68f, 0.58f, 0.42f}, shade);
  if (m.y < -0.05f) return tint(Color::lerp(Palette::wetSand, form.sand, std::max(0.0f, 1 + m.y / 2)), shade);
  if (m.y < 0.72f) return tint(form.sand, shade);
  // An upness of 0.8 is a slope of about 37 degrees.
  if (upness < 0.8f && m.y > 2.5f) return tint(form.stone, shade);
  if (m.y > 6.5f) return tint(form.darkGrass, shade);
  return tint(form.grass, shade);
}

// How far the ground is laid out round the centre: past the shore to where the sea bed
// drops out of sight, whatever the waves.
Vector2 groundExtent(const LandForm& form, float x, float z) {
  // A given extent counts only when both parts are positive. Otherwise the wave amplitudes are
  // summed: 0.07, 0.05 and 0.03 give a bend of 1.15, so a half-size of 50 at factor 1.2 reaches
  // 69.
  if (form.extent.x > 0.0f && form.extent.y > 0.0f) return form.extent;
  float bend = 1.0f;
  for (const Vector3& wave : form.outline.wobble) bend += std::fabs(wave.y);
  return {form.outline.halfSize.x * bend * x, form.outline.halfSize.y * bend * z};
}

MeshData islandLand(const LandForm& form, std::string_view name) {
  MeshBuilder b{std::string(name)};
  const LandOutline& outline = form.outline;
  Vector2 extent = groundExtent(form, 1.2f, 1.2f);
  Ground ground{extent.x,
                extent.y,
                2.4f,
                0.55f,
                -1.7f,
                [&](float x, float z) { return form.height(x, z); },
                [&](Vector3 m, float upness, float shade) { return landColor(form, m, upness, shade); }};
  buildGround(b, ground);

  // Trees and boulders draw from this one sequence, so changing the tree rules also changes the
  // boulders' sizes.
  Random random(form.seed);
  int planted = 0;
  const float hx = outline.halfSize.x, hz = outline.halfSize.y;
  // The attempt limit ends the loop when little ground is free; the island then simply has fewer
  // trees.
  for (int attempt = 0; attempt < 400 && planted < form.trees; ++attempt) {
    float x = random.range(-0.9f * hx, 0.9f * hx), z = random.range(-0.877f * hz, 0.877f * hz);
    Vector3 p{x, form.height(x, z), z};
    if (outline.reach(x, z) > 0.8f || p.y > 5.0f || form.onSite(x, z, 2.5f)) continue;
    tree(b, p, random.range(0.8f, 1.25f), random.range(0.9f, 1.1f));
    ++planted;
  }
  for (int i = 0; i < form.boulders; ++i) {
    float angle = 2.0f * kPi * (static_cast<float>(i) + 0.3f) / static_cast<float>(form.boulders);
    float x = std::cos(angle) * hx, z = std::sin(angle) * hz;
    // Slides the point along its ray to reach 0.98, just inside the waterline, taking reach to
    // grow in proportion to distance from the centre.
    float scaleToShore = 0.98f / outline.reach(x, z);
    x *= scaleToShore, z *= scaleToShore;
    Vector3 p{x, form.height(x, z), z};
    // A boulder that lands on a site is dropped, not moved. Shape seeds follow the index, so the
    // others keep their shapes.
    if (form.onSite(x, z, 2.0f)) continue;
    float size = random.range(1.4f, 2.6f);
    boulder(b, p, {size * 1.2f, size, size}, 40 + static_cast<std::uint64_t>(i), form.stone);
  }
  for (std::size_t i = 0; i < form.sites.size(); ++i) {
    const LandForm::Site& s = form.sites[i];
    // Sites face away from the island's centre; one exactly at the centre has no such direction
    // and faces forward.
    Vector3 facing = Vector3{s.x, 0, s.z}.normalized();
    if (facing.lengthSquared() == 0.0f) facing = Vector3::forward();
    // Names go by position, so form.sites must keep the order of kSiteNames; sites beyond that
    // list are numbered.
    std::string site = i < TerrainModels::kSiteNames.size() ? std::string(TerrainModels::kSiteNames[i])
                                                            : "site" + std::to_string(i);
    b.anchor("site_" + site, {s.x, form.base(s.x, s.z), s.z}, facing);
  }
  return b.finish();
}

MeshData shoalLand(const LandForm& form, std::string_view name) {
  MeshBuilder b{std::string(name)};
  auto color = [&](Vector3 m, float, float shade) {
    if (m.y > 0.0f) return tint(form.sand, shade);
    return tint(Color::lerp(Palette::wetSand, form.sand, std::clamp(1.0f + m.y, 0.0f, 1.0f)), shade);
  };
  Vector2 extent = groundExtent(form, 1.18f, 1.41f);
  buildGround(b, {extent.x, extent.y, 1.1f, 0.5f, -1.7f, [&](float x, float z) { return form.height(x, z); }, color});
  // Stones on the bar, placed as a fraction of its size.
  const float sx = form.outline.halfSize.x / 14.0f, sz = form.outline.halfSize.y / 4.6f;
  const Vector3 stones[][2] = {{{-6.5f, -0.2f, 1.0f}, {0.9f, 0.6f, 0.8f}}, {{5.0f, -0.1f, -1.3f}, {0.7f, 0.5f, 0.9f}}};
  // The limit of 2 is the length of the stones table.
  for (int i = 0; i < std::min(form.boulders, 2); ++i) {
    Vector3 at{stones[i][0].x * sx, stones[i][0].y, stones[i][0].z * sz};
    boulder(b, at, stones[i][1], 3 + static_cast<std::uint64_t>(i), Palette::darkStone);
  }
  return b.finish();
}

MeshData rockLand(const LandForm& form, std::string_view name) {
  MeshBuilder b{std::string(name)};
  // Factors are 1 for LandForm::rock(); height follows the mean of the two sides, so a larger
  // outline also makes a taller rock.
  const float sx = form.outline.halfSize.x / 3.5f, sz = form.outline.halfSize.y / 3.2f, sy = 0.5f * (sx + sz);
  const Vector3 parts[][2] = {{{0, 0.6f, 0}, {2.8f, 3.9f, 2.5f}},
                              {{1.9f, -0.2f, 1.0f}, {1.5f, 1.8f, 1.4f}},
                              {{-1.7f, -0.4f, -0.9f}, {1.3f, 1.4f, 1.6f}}};
  for (int i = 0; i < std::min(form.boulders, 3); ++i) {
    Vector3 at{parts[i][0].x * sx, parts[i][0].y * sy, parts[i][0].z * sz};
    Vector3 size{parts[i][1].x * sx, parts[i][1].y * sy, parts[i][1].z * sz};
    boulder(b, at, size, 11 + static_cast<std::uint64_t>(i), i == 1 ? Palette::darkStone : form.stone);
  }
  MeshData mesh = b.finish();
  // Sunlit tops a little paler, undersides darker: reads as weathered stone at a distance.
  for (MeshVertex& v : mesh.vertices) {
    // Faces looking up get 1.10, upright ones 0.85 and those looking down 0.60.
    float lift = 0.85f + 0.25f * v.normal.y;
    v.color = tint(v.color, lift);
  }
  return mesh;
}

}  // namespace

MeshData TerrainModels::land(const LandForm& form, std::string_view name) {
  switch (form.kind) {
    case LandForm::Kind::Shoal: return shoalLand(form, name);
    case LandForm::Kind::Rock: return rockLand(form, name);
    case LandForm::Kind::Island: break;
  }
  return islandLand(form, name);
}

MeshData TerrainModels::homeIsland() {
  LandForm form = LandForm::homeIsland();
  // The grid starts at minus the extent, so changing these numbers shifts its corners and with
  // them every jittered height.
  form.extent = {61.0f, 46.0f};  // as the island was first laid out, so its grid stays as it was
  return land(form, "island_home");
}

MeshData TerrainModels::shoal() {
  LandForm form = LandForm::shoal();
  form.extent = {16.5f, 6.5f};
  return land(form, "shoal");
}

MeshData TerrainModels::rock() { return land(LandForm::rock(), "rock"); }

}  // namespace bs
