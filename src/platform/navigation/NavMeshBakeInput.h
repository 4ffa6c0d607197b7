#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

// Everything a sea navigation mesh is baked from: the water rectangle, the agents it is
// for and the ground land covers.
struct NavMeshBakeInput {
  Vector3 center;            // middle of the water rectangle; its y is the sea level
  float width = 200.0f;      // along x, world units
  float depth = 200.0f;      // along z, world units
  float agentRadius = 2.0f;  // world units: open water keeps this far from land and the edge
  float agentHeight = 2.0f;  // world units
  float cellSize = 0.0f;     // world units per grid cell; 0 picks one from the radius
  // Point sets in world space, each covering land by its outline seen from above.
  std::vector<std::vector<Vector3>> obstacles;

  // Changes whenever any input changes, so a cached mesh is never used for other inputs.
  std::uint64_t hash() const;
};

}  // namespace bs
