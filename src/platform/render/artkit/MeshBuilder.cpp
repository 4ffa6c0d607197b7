/*
 * Turns shapes given in a local frame into flat-shaded triangles in model space, collected in
 * mesh_. Solids pass through emitFacing, which settles the winding, then emitLocal, which applies
 * the frame and undoes a mirror, then emit, which drops degenerate faces and stores the rest.
 * Double-sided cloth applies the frame itself and goes straight to emit, while append copies a
 * built mesh without passing through any of the three. The transform calls affect only what is
 * added after them, and finish hands the mesh over and starts an empty one.
 */
#include "platform/render/artkit/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/MathConstants.h"
#include "platform/core/Random.h"

namespace bs {

namespace {

// Sums the cross products of neighbouring corners, which gives a vector along the loop's normal,
// twice its area long. The unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) gives (0,0,2). Reversing
// the loop flips the sign, which emitFacing relies on.
Vector3 newellNormal(std::span<const Vector3> points) {
  Vector3 sum;
  for (std::size_t i = 0; i < points.size(); ++i) {
    sum += Vector3::cross(points[i], points[(i + 1) % points.size()]);
  }
  return sum;
}

// Shoelace sum, positive for a counter-clockwise outline: (0,0), (2,0), (0,2) gives half of 4, so
// 2.
float signedArea(std::span<const Vector2> outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vector2& a = outline[i];
    const Vector2& b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of o, a, b: positive when b lies to the left of the line from o to a, zero
// when the three are in line.
float cross2(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool insideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return cross2(a, b, p) >= 0.0f && cross2(b, c, p) >= 0.0f && cross2(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon; enough for the few dozen corners of a
// footprint or coastline.
std::vector<std::array<std::size_t, 3>> triangulate(std::span<const Vector2> polygon) {
  // Holds indices into polygon, not points, so the triangles returned still refer to the caller's
  // corners after clipping.
  std::vector<std::size_t> remaining(polygon.size());
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  std::vector<std::array<std::size_t, 3>> triangles;
  std::size_t guard = 0;
  // Each pass clips one corner or leaves the loop, so a polygon of n corners needs n - 3 passes
  // and the guard is only an upper bound.
  while (remaining.size() > 3 && guard < polygon.size() * polygon.size()) {
    ++guard;
    bool clipped = false;
    for (std::size_t i = 0; i < remaining.size(); ++i) {
      std::size_t ia = remaining[(i + remaining.size() - 1) % remaining.size()];
      std::size_t ib = remaining[i];
      std::size_t ic = remaining[(i + 1) % remaining.size()];
      Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      if (cross2(a, b, c) <= 0.0f) continue;  // reflex or flat corner
      bool blocked = false;
      for (std::size_t j : remaining) {
        if (j == ia || j == ib || j == ic) continue;
        if (insideTriangle(polygon[j], a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      // Previous, current, next keeps the polygon's counter-clockwise order in the triangle.
      triangles.push_back({ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: stop rather than loop
  }
  // The last three corners form the final triangle, so n corners give n - 2. If clipping stopped
  // earlier, the triangles found so far are returned.
  if (remaining.size() == 3) triangles.push_back({remaining[0], remaining[1], remaining[2]});
  return triangles;
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

void MeshBuilder::push() { saved_.push_back({frame_, color_}); }

// A pop without a matching push leaves the frame and colour as they are.
void MeshBuilder::pop() {
  if (saved_.empty()) return;
  frame_ = saved_.back().frame;
  color_ = saved_.back().color;
  saved_.pop_back();
}

// The offset runs along the current axes, scale included: after scale({2, 2, 2}), an offset of (1,
// 0, 0) moves the origin by 2 units.
void MeshBuilder::translate(Vector3 offset) { frame_.origin = frame_.point(offset); }

void MeshBuilder::rotate(Quaternion rotation) {
  // All three axes are computed from the old frame. Writing into frame_ directly would let the new
  // x axis leak into y and z.
  Frame next = frame_;
  next.x = frame_.direction(rotation * Vector3::right());
  next.y = frame_.direction(rotation * Vector3::up());
  next.z = frame_.direction(rotation * Vector3::forward());
  frame_ = next;
}

void MeshBuilder::rotate(float xDegrees, float yDegrees, float zDegrees) {
  rotate(Quaternion::euler(xDegrees, yDegrees, zDegrees));
}

// Stretches the axes and leaves the origin, so parts grow about the current local origin. An odd
// number of negative factors mirrors the frame, which emitLocal and append compensate for.
void MeshBuilder::scale(Vector3 factors) {
  frame_.x *= factors.x;
  frame_.y *= factors.y;
  frame_.z *= factors.z;
}

Vector3 MeshBuilder::toModel(Vector3 local) const { return frame_.point(local); }
Vector3 MeshBuilder::directionToModel(Vector3 local) const { return frame_.direction(local).normalized(); }

// Takes a convex planar loop already in model space, wound so that its normal points out.
void MeshBuilder::emit(std::span<const Vector3> input, Color color) {
  // Corners that coincide (a cone's tip, a pyramid's top) would give slivers of no area.
  std::vector<Vector3> points;
  for (const Vector3& p : input) {
    if (points.empty() || (p - points.back()).lengthSquared() > 1e-12f) points.push_back(p);
  }
  while (points.size() > 1 && (points.back() - points.front()).lengthSquared() <= 1e-12f) points.pop_back();
  if (points.size() < 3) return;
  // Measured after the duplicates are gone, and used both for the size test and, once divided by
  // its length, as the one normal of the face.
  Vector3 n = newellNormal(points);
  float doubleArea = n.length();
  if (!(doubleArea * 0.5f >= kMinimumArea)) return;  // also drops NaN
  n = n / doubleArea;
  // Taken before the new vertices go in, since the indices below count from it. Vertices are not
  // shared with earlier faces, which keeps the edges between faces hard.
  auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const Vector3& p : points) mesh_.vertices.push_back({p, n, color});
  // A fan from corner 0: a quad becomes 0,1,2 and 0,2,3. This covers the loop correctly only when
  // it is convex.
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    float area = Vector3::cross(points[i] - points[0], points[i + 1] - points[0]).length() * 0.5f;
    // Three corners in line within a larger face give an empty fan triangle. The limit is a
    // hundredth of the face limit, so thin but real parts of a kept face do not leave holes.
    if (area < kMinimumArea * 0.01f) continue;
    mesh_.indices.insert(mesh_.indices.end(), {first, first + i, first + i + 1});
  }
}

void MeshBuilder::emitLocal(std::span<const Vector3> localPoints) {
  std::vector<Vector3> points(localPoints.size());
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = frame_.point(localPoints[i]);
  // A mirror turns the winding inside out, so the order is reversed to keep the normal pointing
  // outward.
  if (frame_.mirrors()) std::reverse(points.begin(), points.end());
  emit(points, color_);
}

// Compares in local space, before the frame applies, since emitLocal handles mirroring. Only the
// sign of the dot product counts, so outward needs neither unit length nor an exact angle.
void MeshBuilder::emitFacing(std::vector<Vector3> localPoints, Vector3 outward) {
  if (Vector3::dot(newellNormal(localPoints), outward) < 0.0f) {
    std::reverse(localPoints.begin(), localPoints.end());
  }
  emitLocal(localPoints);
}

void MeshBuilder::triangle(Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 points[] = {a, b, c};
  emitLocal(points);
}

void MeshBuilder::quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  Vector3 first = Vector3::cross(b - a, c - a).normalized();
  Vector3 second = Vector3::cross(c - a, d - a).normalized();
  // The cosine limit allows about 0.8 degrees between the halves. Within it the quad is one face
  // with one normal; beyond it, it is split along a-c and each half is shaded by itself.
  if (Vector3::dot(first, second) > 0.9999f) {
    const Vector3 points[] = {a, b, c, d};
    emitLocal(points);
  } else {
    triangle(a, b, c);
    triangle(a, c, d);
  }
}

void MeshBuilder::convexPolygon(std::span<const Vector3> loop) {
  if (loop.size() >= 3) emitLocal(loop);
}

void MeshBuilder::doubleSidedTriangle(Vector3 a, Vector3 b, Vector3 c) {
  std::array<Vector3, 3> points = {frame_.point(a), frame_.point(b), frame_.point(c)};
  // The offset is added after the frame, so the sides stay 0.012 units apart whatever the scale. A
  // mirrored frame needs no correction, because both windings are emitted.
  Vector3 n = newellNormal(points).normalized() * kSideOffset;
  std::array<Vector3, 3> front = {points[0] + n, points[1] + n, points[2] + n};
  std::array<Vector3, 3> back = {points[2] - n, points[1] - n, points[0] - n};
  emit(front, color_);
  emit(back, color_);
}

void MeshBuilder::doubleSidedQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  doubleSidedTriangle(a, b, c);
  doubleSidedTriangle(a, c, d);
}

void MeshBuilder::box(Vector3 center, Vector3 size) {
  Vector3 h = size * 0.5f;
  taperedBox({center.x, center.y - h.y, center.z}, {size.x, size.z}, {size.x, size.z}, size.y);
}

// A zero topSize needs no special case: the top loop collapses to one point and is dropped in
// emit, and each side loses its repeated corner and becomes a triangle.
void MeshBuilder::taperedBox(Vector3 base, Vector2 bottomSize, Vector2 topSize, float height) {
  Vector2 b = bottomSize * 0.5f;
  Vector2 t = topSize * 0.5f;
  float top = base.y + height;
  // Corners counter-clockwise seen from below: -x-z, +x-z, +x+z, -x+z.
  std::array<Vector3, 4> low = {Vector3{base.x - b.x, base.y, base.z - b.y},
                                {base.x + b.x, base.y, base.z - b.y},
                                {base.x + b.x, base.y, base.z + b.y},
                                {base.x - b.x, base.y, base.z + b.y}};
  std::array<Vector3, 4> high = {Vector3{base.x - t.x, top, base.z - t.y},
                                 {base.x + t.x, top, base.z - t.y},
                                 {base.x + t.x, top, base.z + t.y},
                                 {base.x - t.x, top, base.z + t.y}};
  Vector3 middle{base.x, base.y + height * 0.5f, base.z};
  emitFacing({low[0], low[1], low[2], low[3]}, Vector3::down());
  emitFacing({high[0], high[1], high[2], high[3]}, Vector3::up());
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    // From the box's middle to the middle of this side, then flattened. With a 2 by 2 bottom and a
    // zero top, the first side gives (0, 0, -0.5).
    Vector3 side = (low[i] + low[j] + high[i] + high[j]) * 0.25f - middle;
    side.y = 0.0f;
    emitFacing({low[i], low[j], high[j], high[i]}, side);
  }
}

void MeshBuilder::prism(Vector3 base, Vector3 size) {
  float hx = size.x * 0.5f;
  float hz = size.z * 0.5f;
  Vector3 ridgeBack{base.x, base.y + size.y, base.z - hz};
  Vector3 ridgeFront{base.x, base.y + size.y, base.z + hz};
  Vector3 lb{base.x - hx, base.y, base.z - hz}, rb{base.x + hx, base.y, base.z - hz};
  Vector3 lf{base.x - hx, base.y, base.z + hz}, rf{base.x + hx, base.y, base.z + hz};
  emitFacing({lb, rb, rf, lf}, Vector3::down());
  // Perpendicular to the slope: a roof 4 wide and 3 high rises along (2, 3), and (-3, 2) is at
  // right angles to it.
  emitFacing({lb, lf, ridgeFront, ridgeBack}, {-size.y, size.x * 0.5f, 0});
  emitFacing({rb, ridgeBack, ridgeFront, rf}, {size.y, size.x * 0.5f, 0});
  emitFacing({lb, ridgeBack, rb}, Vector3::back());
  emitFacing({lf, rf, ridgeFront}, Vector3::forward());
}

void MeshBuilder::cylinder(Vector3 base, float radiusBottom, float radiusTop, float height, int sides) {
  sides = std::clamp(sides, 3, 64);
  std::vector<Vector3> low(static_cast<std::size_t>(sides)), high(low.size());
  for (int i = 0; i < sides; ++i) {
    float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    // Corner 0 lies on +z and the next ones turn toward +x, so a four-sided cylinder has its
    // corners on the axes and its faces on the diagonals.
    Vector3 ring{std::sin(angle), 0.0f, std::cos(angle)};
    low[static_cast<std::size_t>(i)] = base + ring * radiusBottom;
    high[static_cast<std::size_t>(i)] = base + ring * radiusTop + Vector3{0, height, 0};
  }
  // An end of zero radius is a point and gets no cap.
  if (radiusBottom > 0.0f) emitFacing(low, Vector3::down());
  if (radiusTop > 0.0f) emitFacing(high, Vector3::up());
  for (std::size_t i = 0; i < low.size(); ++i) {
    std::size_t j = (i + 1) % low.size();
    // Half a step past corner i, the direction this side faces: 45 degrees for the first of four.
    float middle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    Vector3 side{std::sin(middle), 0.0f, std::cos(middle)};
    // A pointed end gives one triangle per side. At the tip high[i] and high[j] coincide, so
    // either would serve.
    if (radiusTop <= 0.0f) {
      emitFacing({low[i], low[j], high[i]}, side);
    } else if (radiusBottom <= 0.0f) {
      emitFacing({low[i], high[j], high[i]}, side);
    } else {
      emitFacing({low[i], low[j], high[j], high[i]}, side);
    }
  }
}

void MeshBuilder::rod(Vector3 from, Vector3 to, float radius, int sides, float radiusTo) {
  Vector3 along = to - from;
  float length = along.length();
  // Leaves before the division by length below, so a rod between coinciding points adds nothing.
  if (length <= 1e-6f) return;
  // Must stay a named variable: it restores the caller's frame when the function returns. Moving
  // to `from` comes before turning, so that the offset is read in the caller's axes.
  auto part = scope();
  translate(from);
  rotate(Quaternion::fromToRotation(Vector3::up(), along / length));
  cylinder({}, radius, radiusTo < 0.0f ? radius : radiusTo, length, sides);
}

void MeshBuilder::icosphere(Vector3 center, float radius, int subdivisions, float roughness,
                            std::uint64_t seed) {
  sphere(center, radius, subdivisions, roughness, seed, false);
}

void MeshBuilder::dome(Vector3 baseCenter, float radius, int subdivisions, float roughness,
                       std::uint64_t seed) {
  sphere(baseCenter, radius, subdivisions, roughness, seed, true);
}

void MeshBuilder::sphere(Vector3 center, float radius, int subdivisions, float roughness, std::uint64_t seed,
                         bool cut) {
  // The golden ratio, about 1.618, which places the twelve corners of a regular icosahedron.
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<Vector3> corners = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vector3& c : corners) c = c.normalized();
  std::vector<std::array<std::size_t, 3>> faces = {
      {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  // Each level splits every face into four, so 20 faces become 80, 320, 1280 and at most 5120.
  for (int level = 0; level < std::clamp(subdivisions, 0, 4); ++level) {
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> middles;
    auto middle = [&](std::size_t a, std::size_t b) {
      // The sorted pair makes edge a-b and edge b-a one key, so the two faces along an edge share
      // its middle. Separate copies would be roughened differently and open cracks.
      auto key = std::minmax(a, b);
      auto found = middles.find(key);
      if (found != middles.end()) return found->second;
      // Normalizing lifts the middle from the flat edge onto the unit sphere.
      corners.push_back(((corners[a] + corners[b]) * 0.5f).normalized());
      middles[key] = corners.size() - 1;
      return corners.size() - 1;
    };
    std::vector<std::array<std::size_t, 3>> finer;
    for (const auto& f : faces) {
      std::size_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
      // Three triangles at the old corners and one in the centre, wound the same way as the face
      // they replace.
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  Random random(seed);
  float spread = std::clamp(roughness, 0.0f, 0.5f);
  // One draw per shared corner, in index order, so changing the subdivisions or the corner order
  // changes the shape for a given seed. A spread of 0.5 keeps corners between half and one and a
  // half times the radius.
  for (Vector3& c : corners) c = center + c * (radius * (1.0f + random.range(-spread, spread)));
  for (const auto& f : faces) {
    Vector3 a = corners[f[0]], b = corners[f[1]], c = corners[f[2]];
    Vector3 outward = (a + b + c) * (1.0f / 3.0f) - center;
    if (cut) {
      // Corners below the middle drop onto it: faces wholly below become the flat bottom.
      if (a.y <= center.y && b.y <= center.y && c.y <= center.y) outward = Vector3::down();
      // Works on copies and changes only y, so neighbouring faces still meet. It must follow the
      // test above, which needs the heights before they are raised.
      for (Vector3* p : {&a, &b, &c}) p->y = std::max(p->y, center.y);
    }
    emitFacing({a, b, c}, outward);
  }
}

void MeshBuilder::extrude(std::span<const Vector2> outline, float bottom, float top) {
  if (outline.size() < 3 || top <= bottom) return;
  std::vector<Vector2> ring(outline.begin(), outline.end());
  // Both triangulate and the side walls' outward direction below depend on a counter-clockwise
  // ring.
  if (signedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
  for (const auto& t : triangulate(ring)) {
    Vector2 a = ring[t[0]], b = ring[t[1]], c = ring[t[2]];
    // The outline's second coordinate becomes local z. Each triangle serves for both caps, turned
    // by emitFacing.
    emitFacing({{a.x, top, a.y}, {b.x, top, b.y}, {c.x, top, c.y}}, Vector3::up());
    emitFacing({{a.x, bottom, a.y}, {b.x, bottom, b.y}, {c.x, bottom, c.y}}, Vector3::down());
  }
  for (std::size_t i = 0; i < ring.size(); ++i) {
    Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
    // The edge turned to its right, away from the inside of a counter-clockwise ring: the edge
    // (0,0) to (2,0) gives (0, 0, -2).
    Vector3 outward{b.y - a.y, 0.0f, -(b.x - a.x)};
    emitFacing({{a.x, bottom, a.y}, {b.x, bottom, b.y}, {b.x, top, b.y}, {a.x, top, a.y}}, outward);
  }
}

void MeshBuilder::sail(float topWidth, float bottomWidth, float height, float billow, int columns, int rows,
                       std::span<const Color> columnColors) {
  columns = std::clamp(columns, 1, 32);
  rows = std::clamp(rows, 1, 32);
  // u runs from edge to edge and v from yard to foot. The side edges have no depth, and down the
  // centre line the depth is the full billow at v = 2/3 and about 0.71 of it at the foot.
  auto point = [&](int column, int row) {
    float u = static_cast<float>(column) / static_cast<float>(columns);
    float v = static_cast<float>(row) / static_cast<float>(rows);
    float width = topWidth + (bottomWidth - topWidth) * v;
    float across = 2.0f * u - 1.0f;
    // Tied flat along the yard, fullest two thirds down, the foot still pushed out.
    float depth = billow * (1.0f - across * across) * std::sin(kPi * 0.75f * v);
    return Vector3{across * width * 0.5f, -v * height, depth};
  };
  // Restores the caller's colour after the column colours.
  auto part = scope();
  for (int c = 0; c < columns; ++c) {
    // Colours count in from both edges, so a striped sail is the same seen from either side.
    if (!columnColors.empty()) {
      // Distance from the nearer edge: five columns give 0, 1, 2, 1, 0.
      auto band = static_cast<std::size_t>(std::min(c, columns - 1 - c));
      setColor(columnColors[band % columnColors.size()]);
    }
    for (int r = 0; r < rows; ++r) {
      // Four triangles about the middle of each cell keep the curved cloth symmetric.
      Vector3 a = point(c, r), b = point(c + 1, r), d = point(c + 1, r + 1), e = point(c, r + 1);
      Vector3 middle = (a + b + d + e) * 0.25f;
      doubleSidedTriangle(a, b, middle);
      doubleSidedTriangle(b, d, middle);
      doubleSidedTriangle(d, e, middle);
      doubleSidedTriangle(e, a, middle);
    }
  }
}

void MeshBuilder::triangularSail(Vector3 head, Vector3 tack, Vector3 clew, Vector3 belly) {
  // The belly moves only the shared middle point, so the sail's edges stay straight between the
  // three corners.
  Vector3 middle = (head + tack + clew) * (1.0f / 3.0f) + belly;
  doubleSidedTriangle(head, tack, middle);
  doubleSidedTriangle(tack, clew, middle);
  doubleSidedTriangle(clew, head, middle);
}

void MeshBuilder::flag(float length, float height, int columns, int rows, const FlagPattern& pattern) {
  columns = std::clamp(columns, 1, 32);
  rows = std::clamp(rows, 1, 32);
  auto point = [&](float u, float v) { return Vector3{0.0f, v * height, u * length}; };
  auto part = scope();
  float du = 1.0f / static_cast<float>(columns);
  float dv = 1.0f / static_cast<float>(rows);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      float u = static_cast<float>(c) * du, v = static_cast<float>(r) * dv;
      // Samples at the triangle's centroid. A flag of one cell asks at about (0.67, 0.33) and then
      // (0.33, 0.67). The pattern must hold a function, since calling an empty std::function
      // throws.
      setColor(pattern(u + du * 2.0f / 3.0f, v + dv / 3.0f));
      doubleSidedTriangle(point(u, v), point(u + du, v), point(u + du, v + dv));
      setColor(pattern(u + du / 3.0f, v + dv * 2.0f / 3.0f));
      doubleSidedTriangle(point(u, v), point(u + du, v + dv), point(u, v + dv));
    }
  }
}

// Faces keep their own colours and are not tested against kMinimumArea; the current colour plays
// no part.
void MeshBuilder::append(const MeshData& other, const std::string& anchorPrefix) {
  bool mirrored = frame_.mirrors();
  // Normals go through the inverse transpose, which the cofactors give up to the determinant's sign.
  Vector3 cx = Vector3::cross(frame_.y, frame_.z), cy = Vector3::cross(frame_.z, frame_.x);
  Vector3 cz = Vector3::cross(frame_.x, frame_.y);
  float sign = mirrored ? -1.0f : 1.0f;
  auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const MeshVertex& v : other.vertices) {
    // Under a scale of (-1, 1, 1) the cofactors leave the normal (1, 0, 0) unchanged, though that
    // side now faces -x; the sign turns it round.
    Vector3 n = (cx * v.normal.x + cy * v.normal.y + cz * v.normal.z).normalized() * sign;
    mesh_.vertices.push_back({frame_.point(v.position), n, v.color});
  }
  // The other mesh's indices start at 0 and are shifted past the vertices already here. An
  // incomplete triple at the end is ignored.
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    std::uint32_t a = first + other.indices[i], b = first + other.indices[i + 1],
                  c = first + other.indices[i + 2];
    if (mirrored) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  for (const MeshAnchor& a : other.anchors) {
    // An anchor's direction is carried along like an edge, not like a surface normal, so an uneven
    // scale tilts the two differently.
    mesh_.anchors.push_back({anchorPrefix + a.name, frame_.point(a.position), directionToModel(a.direction)});
  }
}

// Names are not checked for duplicates; a lookup by name in MeshData gives the one added first.
void MeshBuilder::anchor(const std::string& name, Vector3 localPoint, Vector3 localDirection) {
  mesh_.anchors.push_back({name, frame_.point(localPoint), directionToModel(localDirection)});
}

MeshData MeshBuilder::finish() {
  // Bounds are computed before the move, while the vertices are still here. The moved-from mesh is
  // then replaced by a fresh one with the same name. Frame, colour and saved states carry over to
  // the next mesh.
  mesh_.updateBounds();
  MeshData done = std::move(mesh_);
  mesh_ = MeshData{};
  mesh_.name = done.name;
  return done;
}

}  // namespace bs
