/*
 * Flattens everything tagged as ground into outlines seen from above and finds the one nearest to
 * a point. The constructor does the geometry once and nearest only scans the stored pieces, so
 * ground moved afterwards goes unnoticed. Distances use x and z alone; height is ignored.
 */
#include "levels/GroundOutlines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "shared/Tags.h"

namespace bs::test {

namespace {

float cross(Vector3 a, Vector3 b, Vector3 p) { return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x); }

// The projection onto the edge is clamped to its ends: for an edge from (0, 0) to (10, 0) and p at
// (13, 4), t is 1.3, cut to 1, and the distance is 5. An edge of zero length measures to a.
float distanceToEdge(Vector3 a, Vector3 b, Vector3 p) {
  float dx = b.x - a.x;
  float dz = b.z - a.z;
  float length = dx * dx + dz * dz;
  float t = length > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / length, 0.0f, 1.0f) : 0.0f;
  return std::hypot(a.x + t * dx - p.x, a.z + t * dz - p.z);
}

// 0 inside the convex outline (its edges included), else the distance to its nearest edge.
float distanceTo(const std::vector<Vector3>& outline, Vector3 p) {
  bool left = false;
  bool right = false;
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vector3 a = outline[i];
    Vector3 b = outline[(i + 1) % outline.size()];
    float side = cross(a, b, p);
    left = left || side > 0.0f;
    right = right || side < 0.0f;
    nearest = std::min(nearest, distanceToEdge(a, b, p));
  }
  // A point inside lies on the same side of every edge, whichever way the outline winds; one
  // outside a convex outline sees both signs.
  return left && right ? nearest : 0.0f;
}

}  // namespace

GroundOutlines::GroundOutlines(const Scene& scene, const PhysicsWorld& physics) {
  for (const SceneObject* ground : scene.findAllWithTag(Tags::kGrund)) {
    std::vector<std::vector<Vector3>> sets;
    ColliderFootprint::append(*ground, &physics, sets);
    for (const NavigationObstacle* obstacle : ground->getComponents<NavigationObstacle>()) {
      std::vector<Vector3> points = obstacle->worldPoints();
      if (!points.empty()) sets.push_back(std::move(points));
    }
    for (std::vector<Vector3>& points : sets) {
      std::vector<Vector3> outline = NavMeshBaker::outlineFromAbove(points);
      pieces_.push_back({ground, std::move(points), std::move(outline)});
    }
  }
}

GroundOutlines::Nearest GroundOutlines::nearest(Vector3 point) const {
  Nearest found;
  for (const Piece& piece : pieces_) {
    // For an empty outline distanceTo returns 0, which would beat real ground further off.
    if (piece.outline.empty()) continue;
    float distance = distanceTo(piece.outline, point);
    if (distance < found.distance) found = {piece.object, distance};
  }
  return found;
}

}  // namespace bs::test
