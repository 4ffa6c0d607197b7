#pragma once

#include <string>
#include <vector>

#include "platform/navigation/NavMeshBakeInput.h"

namespace bs {

// Bakes a Detour navigation mesh of open water with Recast: the water rectangle as one
// flat surface, land marked unwalkable, the rest shrunk by the agent radius.
class NavMeshBaker {
 public:
  struct Result {
    std::vector<unsigned char> data;  // Detour tile data; empty on failure
    std::string error;
    int polygons = 0;
    float cellSize = 0.0f;  // the one used
  };

  static Result bake(const NavMeshBakeInput& input);
  // Empty when the input can be baked, else what is wrong (a field and its range).
  static std::string check(const NavMeshBakeInput& input);

  // What a bake accepts, in world units; NavigationArea declares the same limits for scene files.
  static constexpr double kSmallestSide = 1.0, kLargestSide = 100000.0;
  static constexpr double kSmallestAgent = 0.05, kLargestAgent = 100.0;  // radius and height
  static constexpr double kSmallestCell = 0.01, kLargestCell = 100.0;    // or 0: chosen from the radius
  // "between 0.05 and 100 units"
  static std::string describeLimits(double smallest, double largest);

  // Grids are kept to at most this many cells a side: wide seas get coarser cells.
  static constexpr int kMaxCellsPerSide = 1024;
  static constexpr float kCellHeight = 0.2f;         // world units per height step
  static constexpr float kLongestEdge = 40.0f;       // world units before a border edge is split
  static constexpr float kSmallestRegion = 16.0f;    // square world units; smaller pockets of water are dropped

  // The cell size baking uses for this input.
  static float cellSizeFor(const NavMeshBakeInput& input);
  // The convex outline, seen from above, of a set of points (x and z; y of the first).
  static std::vector<Vector3> outlineFromAbove(const std::vector<Vector3>& points);
};

}  // namespace bs
