/*
 * Computes a mesh's bounds and looks up its anchors by scanning them in stored order. Bounds are a
 * stored value, so they go stale when vertices change until updateBounds runs again.
 */
#include "platform/render/artkit/MeshData.h"

#include <algorithm>

namespace bs {

void MeshData::updateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a real vertex matters: starting from zero would stretch the box to the origin.
  bounds.min = bounds.max = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    bounds.min = {std::min(bounds.min.x, v.position.x), std::min(bounds.min.y, v.position.y),
                  std::min(bounds.min.z, v.position.z)};
    bounds.max = {std::max(bounds.max.x, v.position.x), std::max(bounds.max.y, v.position.y),
                  std::max(bounds.max.z, v.position.z)};
  }
}

std::optional<MeshAnchor> MeshData::anchor(std::string_view anchorName) const {
  for (const MeshAnchor& a : anchors) {
    if (a.name == anchorName) return a;
  }
  return std::nullopt;
}

std::vector<MeshAnchor> MeshData::anchorsWithPrefix(std::string_view prefix) const {
  std::vector<MeshAnchor> found;
  for (const MeshAnchor& a : anchors) {
    // An empty prefix matches every anchor.
    if (std::string_view(a.name).starts_with(prefix)) found.push_back(a);
  }
  return found;
}

}  // namespace bs
