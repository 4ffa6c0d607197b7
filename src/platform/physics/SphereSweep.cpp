/*
 * Finds the first contact of a moving sphere by growing the target by the sphere's radius and
 * sweeping a point against it. Both casts reduce to a few helpers: quadratics for spheres and
 * capsules, slabs for boxes, and a face plus three edge capsules for triangles. Boxes and meshes
 * are solved in their own axes; these are orthogonal and of unit length, so the fraction carries
 * over unchanged and only the normal is turned back to world. An empty result means no contact
 * within the motion, or a start already overlapping.
 */
#include "platform/physics/SphereSweep.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/OverlapTest.h"

namespace bs {

namespace {

using Hit = SphereSweep::Hit;

float dot(Vector3 a, Vector3 b) { return Vector3::dot(a, b); }
float component(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
void setComponent(Vector3& v, int i, float value) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = value; }

// Fractions of the motion; callers have made sure the start is outside.
std::optional<float> enterSphere(Vector3 from, Vector3 motion, Vector3 center, float radius) {
  // Solves a*t*t + 2*b*t + c = 0 for the distance to the center reaching the radius. From 5 units
  // away with a motion of 10 straight at a radius of 1: c = 24, b = -50, a = 100, so t = (50 - 10)
  // / 100 = 0.4.
  Vector3 m = from - center;
  float c = dot(m, m) - radius * radius;
  float b = dot(m, motion);
  // A zero motion gives b = 0 and leaves here, which keeps the division by a below from being by
  // zero.
  if (c < 0.0f || b >= 0.0f) return std::nullopt;  // inside, or not closing in
  float a = dot(motion, motion);
  float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return std::nullopt;
  float t = (-b - std::sqrt(discriminant)) / a;
  if (t > 1.0f) return std::nullopt;
  return std::max(t, 0.0f);
}

// The round sides of the capsule from s0 to s1, then its two end spheres.
std::optional<float> enterCapsule(Vector3 from, Vector3 motion, Vector3 s0, Vector3 s1, float radius) {
  std::optional<float> best;
  auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  keep(enterSphere(from, motion, s0, radius));
  keep(enterSphere(from, motion, s1, radius));
  Vector3 d = s1 - s0;
  float dd = dot(d, d);
  // The two ends coincide, so the capsule is just a sphere and has no sides.
  if (dd <= 0.0f) return best;
  Vector3 m = from - s0;
  float md = dot(m, d);
  float nd = dot(motion, d);
  float nn = dot(motion, motion);
  // The quadratic for the distance to the segment's infinite line, with every term multiplied by
  // dd so that no division is needed before the root.
  float a = dd * nn - nd * nd;
  float c = dd * (dot(m, m) - radius * radius) - md * md;
  if (a <= 1e-9f * dd * nn || c < 0.0f) return best;  // along the axis, or beyond an end: the spheres decide
  float b = dd * dot(m, motion) - nd * md;
  float discriminant = b * b - a * c;
  if (b >= 0.0f || discriminant < 0.0f) return best;
  float t = (-b - std::sqrt(discriminant)) / a;
  // Position along the segment, also scaled by dd: 0 is s0 and dd is s1. A hit on the infinite
  // cylinder outside that range is not on the capsule.
  float along = md + t * nd;
  if (t <= 1.0f && along >= 0.0f && along <= dd) keep(std::max(t, 0.0f));
  return best;
}

Vector3 awayFromSegment(Vector3 point, Vector3 s0, Vector3 s1) {
  Vector3 d = s1 - s0;
  float dd = dot(d, d);
  // Clamping picks an end point when the point lies beyond the segment; a segment of no length
  // uses s0.
  float t = dd > 0.0f ? std::clamp(dot(point - s0, d) / dd, 0.0f, 1.0f) : 0.0f;
  return (point - (s0 + d * t)).normalized();
}

// Moving sphere against a box in the box's own axes: the box grown by the radius first;
// where that is entered beside an edge or a corner, the rounded edge decides.
std::optional<Hit> enterBox(Vector3 p, Vector3 d, float r, Vector3 h) {
  // For a sphere, inside means closer to the box than the radius, not within the grown box: near a
  // corner the grown box reaches farther than the rounded one.
  bool inside = r > 0.0f ? OverlapTest::pointBoxSquared(p, h) < r * r
                         : std::fabs(p.x) < h.x && std::fabs(p.y) < h.y && std::fabs(p.z) < h.z;
  if (inside) return std::nullopt;
  float low = 0.0f;
  float high = 1.0f;
  int enterAxis = -1;
  float enterSign = 0.0f;
  // Clips the motion against the three pairs of faces; low is the latest entry so far and high the
  // earliest exit. With h.x = 1, r = 0.5, p.x = -3 and d.x = 6, the x pair is entered at 1.5 / 6 =
  // 0.25 and left at 4.5 / 6 = 0.75.
  for (int i = 0; i < 3; ++i) {
    float pi = component(p, i);
    float di = component(d, i);
    float extent = component(h, i) + r;
    // Nearly parallel to this pair of faces: dividing would blow up, so the start is either
    // between them for the whole motion or never.
    if (std::fabs(di) < 1e-12f) {
      if (std::fabs(pi) > extent) return std::nullopt;
      continue;
    }
    float t1 = (-extent - pi) / di;
    float t2 = (extent - pi) / di;
    // The normal points back against the motion: negative when entering through the low face,
    // positive after the swap.
    float sign = -1.0f;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > low) {
      low = t1;
      enterAxis = i;
      enterSign = sign;
    }
    high = std::min(high, t2);
    if (low > high) return std::nullopt;
  }
  Vector3 at = p + d * low;
  int outsideCount = 0;
  int insideAxis = 0;
  Vector3 corner;
  // Counts the axes on which the entry point is past the original box: one means a face, two an
  // edge, three a corner. The corner variable collects the box's nearest coordinates on those
  // axes.
  for (int i = 0; i < 3; ++i) {
    float ai = component(at, i);
    float hi = component(h, i);
    if (std::fabs(ai) > hi) {
      ++outsideCount;
      setComponent(corner, i, ai > 0.0f ? hi : -hi);
    } else {
      insideAxis = i;
    }
  }
  // A ray has no rounded edges, and rounding error may put its entry point slightly past h, so it
  // is answered from the face as well.
  if (r == 0.0f || outsideCount <= 1) {
    if (enterAxis < 0) return std::nullopt;
    Vector3 normal;
    setComponent(normal, enterAxis, enterSign);
    return Hit{low, normal};
  }
  std::optional<float> best;
  auto tryEdge = [&](Vector3 s0, Vector3 s1) {
    std::optional<float> t = enterCapsule(p, d, s0, s1, r);
    if (t && (!best || *t < *best)) best = t;
  };
  // The edge runs along the one axis on which the entry point is still within the box.
  if (outsideCount == 2) {
    Vector3 s0 = corner;
    Vector3 s1 = corner;
    setComponent(s0, insideAxis, -component(h, insideAxis));
    setComponent(s1, insideAxis, component(h, insideAxis));
    tryEdge(s0, s1);
  } else {
    // Three edges meet at the corner, and a sphere that slips past the corner's own ball can still
    // touch one of them; the earliest contact wins.
    for (int i = 0; i < 3; ++i) {
      Vector3 other = corner;
      setComponent(other, i, -component(corner, i));
      tryEdge(corner, other);
    }
  }
  if (!best) return std::nullopt;
  Vector3 hit = p + d * *best;
  // Clamping the sphere's center to the box gives the touching point, and the normal runs from
  // there to the center.
  Vector3 nearest{std::clamp(hit.x, -h.x, h.x), std::clamp(hit.y, -h.y, h.y), std::clamp(hit.z, -h.z, h.z)};
  return Hit{*best, (hit - nearest).normalized()};
}

std::optional<Hit> enterTriangle(Vector3 from, Vector3 motion, float r, const Vector3 (&v)[3]) {
  // A sphere that already touches deeper than its surface is not stopped, whichever way it moves.
  if (r > 0.0f && (from - OverlapTest::closestOnTriangle(from, v[0], v[1], v[2])).lengthSquared() < r * r) {
    return std::nullopt;
  }
  std::optional<Hit> best;
  Vector3 normal = Vector3::cross(v[1] - v[0], v[2] - v[0]);
  float area = normal.length();
  // A triangle of no area has no normal; only its edges are tried then.
  if (area > 0.0f) {
    normal = normal / area;
    float start = dot(from - v[0], normal);
    // The side the start is on decides which way the plane is shifted by r, so both faces can be
    // hit.
    float side = start >= 0.0f ? 1.0f : -1.0f;
    float closing = dot(motion, normal);
    if (closing * side < 0.0f) {
      // Starting 5 above the plane with r = 1 and closing at -10 gives t = (1 - 5) / -10 = 0.4,
      // when the center is 1 above. From 5 below with closing 10, it is (-1 + 5) / 10, again 0.4.
      float t = (side * r - start) / closing;
      Vector3 x = from + motion * t - normal * (side * r);
      bool within = true;
      for (int i = 0; i < 3 && within; ++i) {
        // The touching point is in the triangle when it lies on the inner side of all three edges;
        // the normal comes from the same vertex order, so either winding works.
        within = dot(Vector3::cross(v[(i + 1) % 3] - v[i], x - v[i]), normal) >= 0.0f;
      }
      if (t >= 0.0f && t <= 1.0f && within) best = Hit{t, normal * side};
    }
  }
  // Edges and corners are capsules of radius r; one replaces the face hit only when it comes
  // earlier.
  if (r > 0.0f) {
    for (int i = 0; i < 3; ++i) {
      Vector3 a = v[i];
      Vector3 b = v[(i + 1) % 3];
      std::optional<float> t = enterCapsule(from, motion, a, b, r);
      if (t && (!best || *t < best->fraction)) best = Hit{*t, awayFromSegment(from + motion * *t, a, b)};
    }
  }
  return best;
}

// Walks the mesh's triangles along the sweep (given in the mesh's own axes).
class TriangleSweep : public btTriangleCallback {
 public:
  TriangleSweep(Vector3 from, Vector3 motion, float radius) : from_(from), motion_(motion), radius_(radius) {}
  std::optional<Hit> best;

  void processTriangle(btVector3* triangle, int, int) override {
    Vector3 v[3];
    for (int i = 0; i < 3; ++i) v[i] = {triangle[i].x(), triangle[i].y(), triangle[i].z()};
    std::optional<Hit> hit = enterTriangle(from_, motion_, radius_, v);
    // Triangles arrive in the tree's order, not by distance, so each one is compared with the best
    // so far.
    if (hit && (!best || hit->fraction < best->fraction)) best = hit;
  }

 private:
  Vector3 from_;
  Vector3 motion_;
  float radius_;
};

std::optional<Hit> enterMesh(Vector3 from, Vector3 motion, float r, const WorldVolume& mesh) {
  Vector3 p = mesh.toLocal(from);
  Vector3 d = mesh.directionToLocal(motion);
  Vector3 q = p + d;
  // The box around the whole path, widened by the radius; Bullet uses it to pick the candidate
  // triangles.
  btVector3 low(std::min(p.x, q.x) - r, std::min(p.y, q.y) - r, std::min(p.z, q.z) - r);
  btVector3 high(std::max(p.x, q.x) + r, std::max(p.y, q.y) + r, std::max(p.z, q.z) + r);
  TriangleSweep sweep(p, d, r);
  mesh.mesh->processAllTriangles(&sweep, low, high);
  if (sweep.best) sweep.best->normal = mesh.directionToWorld(sweep.best->normal);
  return sweep.best;
}

}  // namespace

// Same result rule as enterMesh, but over the triangles the patch already holds, with no query to
// Bullet; a triangle not in the patch cannot be met.
std::optional<Hit> SphereSweep::cast(Vector3 from, Vector3 motion, float radius, const MeshPatch& patch) {
  const WorldVolume& mesh = patch.mesh();
  Vector3 p = mesh.toLocal(from);
  Vector3 d = mesh.directionToLocal(motion);
  std::optional<Hit> best;
  for (const MeshPatch::Triangle& triangle : patch.triangles()) {
    const Vector3 v[3] = {triangle[0], triangle[1], triangle[2]};
    std::optional<Hit> hit = enterTriangle(p, d, radius, v);
    if (hit && (!best || hit->fraction < best->fraction)) best = hit;
  }
  if (best) best->normal = mesh.directionToWorld(best->normal);
  return best;
}

std::optional<Hit> SphereSweep::cast(Vector3 from, Vector3 motion, float radius, const WorldVolume& target) {
  switch (target.kind) {
    case WorldVolume::Kind::Sphere: {
      // Adding the radii turns the moving sphere into a point: 0.5 against 1.5 is a point against
      // radius 2.
      std::optional<float> t = enterSphere(from, motion, target.center, radius + target.radius);
      if (!t) return std::nullopt;
      return Hit{*t, (from + motion * *t - target.center).normalized()};
    }
    case WorldVolume::Kind::Capsule: {
      Vector3 s0 = target.segmentStart();
      Vector3 s1 = target.segmentEnd();
      float reach = radius + target.radius;
      // enterCapsule tests its parts separately, so a start within the round middle could still
      // enter an end sphere and count as a hit. This check rules that out for the capsule as a
      // whole.
      if (OverlapTest::pointSegmentSquared(from, s0, s1) < reach * reach) return std::nullopt;
      std::optional<float> t = enterCapsule(from, motion, s0, s1, reach);
      if (!t) return std::nullopt;
      return Hit{*t, awayFromSegment(from + motion * *t, s0, s1)};
    }
    case WorldVolume::Kind::Box: {
      std::optional<Hit> hit =
          enterBox(target.toLocal(from), target.directionToLocal(motion), radius, target.half);
      if (hit) hit->normal = target.directionToWorld(hit->normal);
      return hit;
    }
    case WorldVolume::Kind::Mesh: return enterMesh(from, motion, radius, target);
    case WorldVolume::Kind::None: break;
  }
  return std::nullopt;
}

}  // namespace bs
