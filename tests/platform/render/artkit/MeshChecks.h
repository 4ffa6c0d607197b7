#pragma once

#include <cstddef>
#include <string>

#include "platform/render/artkit/MeshData.h"

namespace bs {

// Independent checks of a mesh's soundness for the art kit's tests.
class MeshChecks {
 public:
  // The first thing wrong with the mesh, or empty: indices out of range or not whole triangles,
  // NaN, normals not of unit length or against the winding, colours outside 0 to 1,
  // triangles too small to see.
  static std::string firstFault(const MeshData& mesh);
  // Volume enclosed, positive when the faces point outward.
  static double signedVolume(const MeshData& mesh);
  // Triangle edges with no edge running the other way between the same two points: zero for a
  // closed surface.
  static std::size_t openEdges(const MeshData& mesh);
  // Vertices with no twin mirrored across x = 0 (position, normal and colour).
  static std::size_t unmirroredVertices(const MeshData& mesh, float tolerance);
  // Area-weighted mean of the normals' upward part: 1 for a flat floor.
  static double upness(const MeshData& mesh);
};

}  // namespace bs
