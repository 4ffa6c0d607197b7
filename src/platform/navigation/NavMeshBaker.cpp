/*
 * Turns a water rectangle and sets of land points into Detour tile data. bake runs the stages in
 * order: check the input, size the grid, lay the water on it, take land and a margin off, trace
 * what is left into polygons, and pack those for Detour. Each stage relies on the limits that
 * check enforces and on the cell size from cellSizeFor. The helpers report failure by a null
 * pointer plus a message, which bake turns into a Result with no data.
 */
#include "platform/navigation/NavMeshBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace bs {

namespace {

// Recast objects must go back through their own free functions. One overload per type lets a
// single deleter serve them all, so every early return below releases what was built so far.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Land is unwalkable at every height: shoals below the surface and cliffs above it alike.
constexpr float kObstacleReach = 1.0e4f;

bool finite(float v) { return std::isfinite(v); }

NavMeshBaker::Result failure(std::string why) {
  NavMeshBaker::Result result;
  result.error = std::move(why);
  return result;
}

}  // namespace

std::string NavMeshBaker::check(const NavMeshBakeInput& input) {
  // The limits are narrowed to float before comparing. 0.01f lies slightly below the double 0.01,
  // so a cellSize of exactly the smallest value would otherwise be refused.
  auto inRange = [](float v, double lo, double hi) {
    return finite(v) && v >= static_cast<float>(lo) && v <= static_cast<float>(hi);
  };
  if (!inRange(input.width, kSmallestSide, kLargestSide) || !inRange(input.depth, kSmallestSide, kLargestSide)) {
    return "size must be " + describeLimits(kSmallestSide, kLargestSide) + " in both directions";
  }
  if (!inRange(input.agentRadius, kSmallestAgent, kLargestAgent)) {
    return "agentRadius must be " + describeLimits(kSmallestAgent, kLargestAgent);
  }
  if (!inRange(input.agentHeight, kSmallestAgent, kLargestAgent)) {
    return "agentHeight must be " + describeLimits(kSmallestAgent, kLargestAgent);
  }
  if (!(input.cellSize == 0.0f || inRange(input.cellSize, kSmallestCell, kLargestCell))) {
    return "cellSize must be 0 (automatic) or " + describeLimits(kSmallestCell, kLargestCell);
  }
  if (!finite(input.center.x) || !finite(input.center.y) || !finite(input.center.z)) {
    return "the area's position must be finite";
  }
  return {};
}

std::string NavMeshBaker::describeLimits(double smallest, double largest) {
  // Plain decimals: "100000", not the shortest form "1e+05".
  auto plain = [](double v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
  };
  return "between " + plain(smallest) + " and " + plain(largest) + " units";
}

float NavMeshBaker::cellSizeFor(const NavMeshBakeInput& input) {
  // Half the agent radius keeps the shrunk coast within half a cell of the true offset.
  float size = input.cellSize > 0.0f ? input.cellSize : input.agentRadius * 0.5f;
  // The cap on cells per side also overrides a cellSize given by the caller. A radius of 2 on a
  // 200 unit sea gives cells of 1, while a side of 100000 forces them up to about 97.7.
  float widest = std::max(input.width, input.depth);
  return std::max(size, widest / static_cast<float>(kMaxCellsPerSide));
}

std::vector<Vector3> NavMeshBaker::outlineFromAbove(const std::vector<Vector3>& points) {
  std::vector<Vector3> sorted;
  for (Vector3 p : points) {
    if (finite(p.x) && finite(p.z)) sorted.push_back(p);
  }
  if (sorted.size() < 3) return {};
  // The chain below needs the points ordered by x, with ties broken by z.
  std::sort(sorted.begin(), sorted.end(), [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  // Twice the signed area of the triangle o, a, b. The loops drop a point when this is zero or
  // negative, so duplicates and points along a straight edge vanish as well as inward bends.
  auto turn = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  // Andrew's monotone chain.
  std::vector<Vector3> hull(sorted.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], sorted[i]) <= 0.0f) --k;
    hull[k++] = sorted[i];
  }
  // Walks back from the second to last point to close the other side. Starting lower at k + 1
  // keeps this pass from popping the end point of the first chain.
  for (std::size_t i = sorted.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], sorted[i - 1]) <= 0.0f) --k;
    hull[k++] = sorted[i - 1];
  }
  // The walk back ends on the starting point, so the last entry repeats the first and is dropped.
  // Three points on one line leave two entries here, and the result is empty.
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3) return {};
  return hull;
}

namespace {

// The grid the water is laid on: the area's rectangle a little above and below the surface.
struct Grid {
  float cs = 0.0f;
  float ch = NavMeshBaker::kCellHeight;
  float sea = 0.0f;
  float bmin[3] = {};
  float bmax[3] = {};
  int width = 0;
  int height = 0;
  int walkableHeight = 0;
  int walkableClimb = 1;
  int walkableRadius = 0;
};

Grid gridFor(const NavMeshBakeInput& input) {
  Grid grid;
  grid.cs = NavMeshBaker::cellSizeFor(input);
  grid.sea = input.center.y;
  const float low[3] = {input.center.x - input.width * 0.5f, grid.sea - 1.0f, input.center.z - input.depth * 0.5f};
  const float high[3] = {input.center.x + input.width * 0.5f, grid.sea + 1.0f, input.center.z + input.depth * 0.5f};
  rcVcopy(grid.bmin, low);
  rcVcopy(grid.bmax, high);
  rcCalcGridSize(grid.bmin, grid.bmax, grid.cs, &grid.width, &grid.height);
  // Both counts round up so the clearance is never less than asked for: a radius of 2 with cells
  // of 0.75 becomes 3 cells, not 2.
  grid.walkableHeight = static_cast<int>(std::ceil(input.agentHeight / grid.ch));
  grid.walkableRadius = static_cast<int>(std::ceil(input.agentRadius / grid.cs));
  return grid;
}

// The water as a compact grid with land taken off and the coast pushed out by the radius.
RecastPtr<rcCompactHeightfield> openWater(rcContext& context, const Grid& grid, const NavMeshBakeInput& input,
                                          std::string& error) {
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&context, *solid, grid.width, grid.height, grid.bmin, grid.bmax, grid.cs, grid.ch)) {
    error = "out of memory for a " + std::to_string(grid.width) + " x " + std::to_string(grid.height) + " grid";
    return nullptr;
  }
  // The water: one rectangle, wound so its normal points up.
  const float sea = grid.sea;
  const float water[12] = {grid.bmin[0], sea, grid.bmin[2], grid.bmin[0], sea, grid.bmax[2],
                           grid.bmax[0], sea, grid.bmax[2], grid.bmax[0], sea, grid.bmin[2]};
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  // The triangles are declared walkable outright, since the water is flat and needs no slope test.
  const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  if (!rcRasterizeTriangles(&context, water, 4, triangles, areas, 2, *solid, grid.walkableClimb)) {
    error = "rasterizing the water failed";
    return nullptr;
  }
  RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&context, grid.walkableHeight, grid.walkableClimb, *solid, *open)) {
    error = "building the compact grid failed";
    return nullptr;
  }
  // Land has to be marked before the erosion below, which shrinks the water away from unwalkable
  // cells as well as from the rectangle's edge. Marked afterwards, land would get no margin and
  // agents could overlap the coast.
  for (const auto& points : input.obstacles) {
    std::vector<Vector3> outline = NavMeshBaker::outlineFromAbove(points);
    // Sets with fewer than three finite points, or with all points on one line, enclose no area
    // and take nothing off the water.
    if (outline.empty()) continue;
    std::vector<float> verts;
    for (Vector3 p : outline) verts.insert(verts.end(), {p.x, sea, p.z});
    rcMarkConvexPolyArea(&context, verts.data(), static_cast<int>(outline.size()), sea - kObstacleReach,
                         sea + kObstacleReach, RC_NULL_AREA, *open);
  }
  if (!rcErodeWalkableArea(&context, grid.walkableRadius, *open)) {
    error = "shrinking the water by the radius failed";
    return nullptr;
  }
  return open;
}

// The open water traced into convex polygons.
RecastPtr<rcPolyMesh> polygonsOf(rcContext& context, const Grid& grid, rcCompactHeightfield& open, std::string& error) {
  const float cellArea = grid.cs * grid.cs;
  // Recast counts region sizes in cells. Cells of 1 unit give 16 and 64; cells of 97.7 units would
  // truncate to 0, so both are held to at least 1.
  const int minRegion = std::max(1, static_cast<int>(NavMeshBaker::kSmallestRegion / cellArea));
  const int mergeRegion = std::max(minRegion, static_cast<int>(4.0f * NavMeshBaker::kSmallestRegion / cellArea));
  // The distance field comes first because the regions are grown from the distances it stores in
  // the grid.
  if (!rcBuildDistanceField(&context, open) || !rcBuildRegions(&context, open, 0, minRegion, mergeRegion)) {
    error = "dividing the water into regions failed";
    return nullptr;
  }
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  // Also in cells: 40 for cells of 1 unit. Cells wider than 40 units give 0, which Recast takes as
  // no splitting.
  const int longestEdge = static_cast<int>(NavMeshBaker::kLongestEdge / grid.cs);
  if (!contours || !rcBuildContours(&context, open, 1.3f, longestEdge, *contours)) {
    error = "tracing the coastlines failed";
    return nullptr;
  }
  RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
  if (!polygons || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons)) {
    error = "building the polygons failed";
    return nullptr;
  }
  if (polygons->npolys == 0) {
    error = "no open water is left once land and the agent radius are taken off";
    return nullptr;
  }
  // Detour refuses this many vertices because its polygons index them with 16 bits. Testing here
  // gives a message that names the remedy.
  if (polygons->nverts >= 0xffff) {
    error = "the sea is too detailed for one mesh; give cellSize a larger value";
    return nullptr;
  }
  return polygons;
}

}  // namespace

NavMeshBaker::Result NavMeshBaker::bake(const NavMeshBakeInput& input) {
  if (std::string problem = check(input); !problem.empty()) return failure(problem);
  rcContext context(false);
  const Grid grid = gridFor(input);
  std::string error;
  RecastPtr<rcCompactHeightfield> open = openWater(context, grid, input, error);
  if (!open) return failure(error);
  RecastPtr<rcPolyMesh> polygons = polygonsOf(context, grid, *open, error);
  if (!polygons) return failure(error);

  // Every polygon gets the same area number, so a query's area costs treat the whole sea alike.
  for (int i = 0; i < polygons->npolys; ++i) {
    polygons->areas[i] = 0;
    polygons->flags[i] = 1;  // the default query filter passes only polygons with some flag set
  }
  // params only borrows the arrays of polygons, which must stay alive until dtCreateNavMeshData
  // returns. The vertices are in grid steps from bmin, so bmin, cs and ch must be those the grid
  // was built with.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  // The sea is flat: no detail mesh, Detour fans each polygon into triangles itself.
  params.walkableHeight = input.agentHeight;
  // Detour takes agent sizes in world units, so the radius comes from the input rather than the
  // grid's cell count, and the climb of one step becomes 0.2.
  params.walkableRadius = input.agentRadius;
  params.walkableClimb = static_cast<float>(grid.walkableClimb) * grid.ch;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = grid.cs;
  params.ch = grid.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return failure("Detour refused the mesh data");
  Result result;
  // Detour allocated this buffer, so it is copied into the vector and released with dtFree; the
  // Result then owns its bytes.
  result.data.assign(data, data + size);
  dtFree(data);
  result.polygons = polygons->npolys;
  result.cellSize = grid.cs;
  return result;
}

}  // namespace bs
