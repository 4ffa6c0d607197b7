#pragma once

#include <array>
#include <vector>

#include "platform/physics/WorldVolume.h"

namespace bs {

// The triangles of a mesh near a place, in the mesh's own axes, gathered once so that
// several tests there (a projectile's sweep, then each of its parts where it ends) need
// not each walk the mesh's tree.
class MeshPatch {
 public:
  using Triangle = std::array<Vector3, 3>;

  // The triangles of `mesh` (a Mesh volume) whose bounds meet the world box.
  void gather(const WorldVolume& mesh, Vector3 low, Vector3 high);
  const WorldVolume& mesh() const { return mesh_; }
  const std::vector<Triangle>& triangles() const { return triangles_; }

 private:
  WorldVolume mesh_;
  std::vector<Triangle> triangles_;
};

}  // namespace bs
