#pragma once

#include "platform/physics/MeshPatch.h"
#include "platform/physics/WorldVolume.h"

namespace bs {

// Whether two volumes touch: overlapping, or closer than `tolerance` world units. Decided
// afresh from where both stand now, so it never lags behind a body that moved. Meshes are
// surfaces: a volume wholly inside a closed mesh does not touch it, and two meshes never
// touch each other.
class OverlapTest {
 public:
  static bool touching(const WorldVolume& a, const WorldVolume& b, float tolerance);
  // The same against a mesh, from triangles gathered round the volume.
  static bool touching(const WorldVolume& volume, const MeshPatch& patch, float tolerance);

  // The pieces, exposed for the sweep and for tests. Squared distances; boxes in their
  // own axes (half sizes `half`, centred on the origin).
  static float segmentSegmentSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
  static Vector3 closestOnSegment(Vector3 point, Vector3 a, Vector3 b);
  static float pointSegmentSquared(Vector3 point, Vector3 a, Vector3 b);
  static float pointBoxSquared(Vector3 local, Vector3 half);
  static float segmentBoxSquared(Vector3 a, Vector3 b, Vector3 half);
  static Vector3 closestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace bs
