/*
 * Folds the bake inputs, the bake version and Detour's mesh version into one 64-bit FNV-1a value,
 * byte by byte. The order of the calls is part of the result, so reordering the fields changes the
 * hash.
 */
#include "platform/navigation/NavMeshBakeInput.h"

#include <recastnavigation/DetourNavMesh.h>

#include <cstring>

namespace bs {

namespace {
// Raise when the baking steps change, so meshes cached by older builds are baked again.
constexpr std::uint32_t kBakeVersion = 1;

class Fnv1a {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= bytes[i];
      value_ *= 1099511628211ull;
    }
  }
  void add(float v) { add(&v, sizeof v); }
  void add(std::uint64_t v) { add(&v, sizeof v); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};
}  // namespace

std::uint64_t NavMeshBakeInput::hash() const {
  Fnv1a h;
  h.add(std::uint64_t{kBakeVersion});
  h.add(std::uint64_t{DT_NAVMESH_VERSION});
  for (float v : {center.x, center.y, center.z, width, depth, agentRadius, agentHeight, cellSize}) h.add(v);
  // Counts go in ahead of the contents, so moving a point from one obstacle to the next changes
  // the hash: sizes 3 and 4 differ from 4 and 3 even when the same seven points follow.
  h.add(static_cast<std::uint64_t>(obstacles.size()));
  for (const auto& points : obstacles) {
    h.add(static_cast<std::uint64_t>(points.size()));
    for (Vector3 p : points) {
      h.add(p.x);
      h.add(p.y);
      h.add(p.z);
    }
  }
  return h.value();
}

}  // namespace bs
