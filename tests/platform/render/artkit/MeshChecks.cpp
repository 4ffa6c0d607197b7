/*
 * Measures finished meshes from their vertices and indices alone, so that tests needn't rely on
 * the code that built them. The functions share no state and walk the index list three at a time.
 * Those other than firstFault use indices without checking them, so a mesh of doubtful origin
 * should go through firstFault first.
 */
#include "MeshChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace bs {

namespace {

using Key = std::tuple<long, long, long>;

// Rounds to steps of 1e-4, so that corners stored several times for their different normals, or
// differing by float error, count as one point: 0.50003 and 0.49998 both become 5000.
Key keyOf(Vector3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The order of the passes matters: indices are proved in range before the triangle pass uses them
// to reach vertices.
std::string MeshChecks::firstFault(const MeshData& mesh) {
  if (mesh.indices.size() % 3 != 0) return "index count is not a multiple of 3";
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.vertices.size()) return "index " + std::to_string(i) + " out of range";
  }
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    std::string where = "vertex " + std::to_string(i);
    // Must come before the length test, since NaN compares false and would slip past the "greater
    // than" there.
    if (!finite(v.position) || !finite(v.normal)) return where + " is not finite";
    if (std::fabs(v.normal.length() - 1.0f) > 1e-3f) return where + " normal is not unit length";
    for (float c : {v.color.r, v.color.g, v.color.b, v.color.a}) {
      // Written as a negated "inside" test so that a NaN channel fails too.
      if (!(c >= 0.0f && c <= 1.0f)) return where + " colour outside 0 to 1";
    }
  }
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    Vector3 cross = Vector3::cross(b.position - a.position, c.position - a.position);
    std::string where = "triangle " + std::to_string(t / 3);
    // Half the cross product's length is the area: legs of 1e-3 give 5e-7 and pass, legs of 1e-4
    // give 5e-9 and fail.
    if (cross.length() * 0.5f < 1e-7f) return where + " has no area";
    for (const MeshVertex* v : {&a, &b, &c}) {
      // A dot product of 0.98 allows about 11 degrees between a vertex normal and its face, so
      // normals smoothed over a sharper bend are reported as well.
      if (Vector3::dot(cross.normalized(), v->normal) < 0.98f)
        return where + " normal disagrees with its winding";
    }
  }
  return {};
}

double MeshChecks::signedVolume(const MeshData& mesh) {
  double volume = 0.0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vector3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position;
    Vector3 c = mesh.vertices[mesh.indices[t + 2]].position;
    // Each triangle spans a tetrahedron with the origin, counted negative when the face looks
    // toward the origin. On a closed mesh the parts outside cancel, wherever the origin lies. The
    // corners (1, 0, 0), (0, 1, 0), (0, 0, 1) add 1/6.
    volume += Vector3::dot(a, Vector3::cross(b, c)) / 6.0;
  }
  return volume;
}

// Both directions of an edge share one entry, with its ends in sorted order: one direction adds 1,
// the other takes 1 away. A lone triangle yields 3. Two neighbours wound in opposite senses leave
// 2 on their common edge, so flipped faces show up as well as holes.
std::size_t MeshChecks::openEdges(const MeshData& mesh) {
  std::map<std::pair<Key, Key>, int> balance;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      Key from = keyOf(mesh.vertices[mesh.indices[t + e]].position);
      Key to = keyOf(mesh.vertices[mesh.indices[t + (e + 1) % 3]].position);
      if (from < to) {
        ++balance[{from, to}];
      } else {
        --balance[{to, from}];
      }
    }
  }
  std::size_t open = 0;
  for (const auto& [edge, count] : balance) open += static_cast<std::size_t>(std::abs(count));
  return open;
}

std::size_t MeshChecks::unmirroredVertices(const MeshData& mesh, float tolerance) {
  std::vector<const MeshVertex*> byZ;
  for (const MeshVertex& v : mesh.vertices) byZ.push_back(&v);
  // Mirroring across x = 0 keeps z, so after sorting by z a twin can only lie within the tolerance
  // around the vertex's own z, and the search stays short.
  std::sort(byZ.begin(), byZ.end(),
            [](const MeshVertex* a, const MeshVertex* b) { return a->position.z < b->position.z; });
  auto close = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
  std::size_t missing = 0;
  for (const MeshVertex* v : byZ) {
    auto first = std::lower_bound(byZ.begin(), byZ.end(), v->position.z - tolerance,
                                  [](const MeshVertex* a, float z) { return a->position.z < z; });
    bool found = false;
    for (auto it = first; it != byZ.end() && (*it)->position.z <= v->position.z + tolerance && !found; ++it) {
      const MeshVertex* m = *it;
      // A vertex on x = 0 whose normal has no x part is its own twin. Colours must match exactly;
      // the tolerance isn't applied to them.
      found = close(m->position.x, -v->position.x) && close(m->position.y, v->position.y) &&
              close(m->normal.x, -v->normal.x) && close(m->normal.y, v->normal.y) &&
              close(m->normal.z, v->normal.z) && m->color == v->color;
    }
    if (!found) ++missing;
  }
  return missing;
}

// Uses the winding rather than the stored normals. A wall counts 0 and a ceiling -1, so a closed
// box comes to 0, as does a mesh without area.
double MeshChecks::upness(const MeshData& mesh) {
  double weighted = 0.0, total = 0.0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vector3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position;
    Vector3 c = mesh.vertices[mesh.indices[t + 2]].position;
    Vector3 cross = Vector3::cross(b - a, c - a);
    double area = cross.length() * 0.5;
    weighted += area * cross.normalized().y;
    total += area;
  }
  return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace bs
