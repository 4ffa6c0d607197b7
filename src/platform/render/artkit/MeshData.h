#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace bs {

// One corner of a triangle. Meshes are flat-shaded, so a corner is shared only by the
// triangles of one planar face; its normal is that face's normal.
struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Color color;
  bool operator==(const MeshVertex&) const = default;
};

// A named point on a model where something else attaches: a gun port, a masthead, the
// lighthouse's lamp room, a building site. The direction is a unit vector (outward for a
// gun port, up for a mast).
struct MeshAnchor {
  std::string name;
  Vector3 position;
  Vector3 direction;
  bool operator==(const MeshAnchor&) const = default;
};

struct MeshBounds {
  Vector3 min;
  Vector3 max;
  Vector3 size() const { return max - min; }
  Vector3 center() const { return (min + max) * 0.5f; }
  bool operator==(const MeshBounds&) const = default;
};

// A triangle mesh on the CPU, ready for the renderer to upload as it is: interleaved vertices
// and 32-bit indices, three per triangle. Model space: y up, z forward, x right (left-handed),
// one unit about a metre of game scale. A triangle's normal is cross(b - a, c - a) and points
// out of the solid (the renderer's flip to GL's right-handed space makes that winding
// counter-clockwise). Thin surfaces such as sails are built with both sides.
struct MeshData {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshAnchor> anchors;
  MeshBounds bounds;  // of the vertex positions; all zero for an empty mesh

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
  // Recomputes bounds from the vertices.
  void updateBounds();
  // The first anchor of that name, if any.
  std::optional<MeshAnchor> anchor(std::string_view anchorName) const;
  // Every anchor whose name starts with the prefix, in the order they were added.
  std::vector<MeshAnchor> anchorsWithPrefix(std::string_view prefix) const;

  bool operator==(const MeshData&) const = default;
};

// What a model lookup gives: the mesh, or an error naming what went wrong.
struct MeshResult {
  MeshData mesh;
  std::string error;  // empty when the mesh was built
  bool ok() const { return error.empty(); }
};

}  // namespace bs
