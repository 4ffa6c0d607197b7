#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

// A triangle mesh for static land: vertices in the object's local units and three
// vertex indices per triangle.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  // Empty when the mesh can be used, else what is wrong with it.
  std::string problem() const;
};

}  // namespace bs
