/*
 * Decides whether two collision volumes touch or come within `tolerance` of each other. `touching`
 * orders the pair by kind, drops distant pairs by bounding spheres, then compares squared
 * distances for spheres and capsules or looks for a separating axis between two boxes. Against a
 * mesh, the other volume is moved into the mesh's axes and tested with the triangles Bullet finds
 * nearby, or with those a MeshPatch gathered earlier. A mesh is a surface here, so a volume wholly
 * enclosed by one, clear of its triangles, does not touch it.
 */
#include "platform/physics/OverlapTest.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace bs {

namespace {

using Kind = WorldVolume::Kind;

float dot(Vector3 a, Vector3 b) { return Vector3::dot(a, b); }
Vector3 cross(Vector3 a, Vector3 b) { return Vector3::cross(a, b); }
float component(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
// How far a coordinate lies beyond a face: -5 with half 3 gives 2, and a value inside gives 0.
float outside(float value, float half) { return std::max(0.0f, std::fabs(value) - half); }

// Separating axes of two boxes: their 3 + 3 face normals and the 9 cross products of
// their edges. `tolerance` widens every gap test by that distance along the axis.
bool boxesTouch(const WorldVolume& a, const WorldVolume& b, float tolerance) {
  float r[3][3];
  float absolute[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The cosine between an axis of each box, as the axes have unit length; the tests below use
      // these in place of the vectors.
      r[i][j] = dot(a.axes[i], b.axes[j]);
      absolute[i][j] = std::fabs(r[i][j]) + 1e-6f;  // parallel edges give a zero axis
    }
  }
  Vector3 offset = b.center - a.center;
  const float t[3] = {dot(offset, a.axes[0]), dot(offset, a.axes[1]), dot(offset, a.axes[2])};
  const float ha[3] = {a.half.x, a.half.y, a.half.z};
  const float hb[3] = {b.half.x, b.half.y, b.half.z};
  for (int i = 0; i < 3; ++i) {
    // How far b reaches from its center along a's axis. With half extents of 1, a cube turned by
    // 45 degrees about z reaches 1.41 along x, so an unturned one meets it up to 2.41 away.
    float rb = hb[0] * absolute[i][0] + hb[1] * absolute[i][1] + hb[2] * absolute[i][2];
    if (std::fabs(t[i]) > ha[i] + rb + tolerance) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha[0] * absolute[0][j] + ha[1] * absolute[1][j] + ha[2] * absolute[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j] + tolerance) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3;
    int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3;
      int j2 = (j + 2) % 3;
      // The axis is at right angles to edge i of a and edge j of b, so those edges add nothing and
      // the other two of each box make up the reach.
      float ra = ha[i1] * absolute[i2][j] + ha[i2] * absolute[i1][j];
      float rb = hb[j1] * absolute[i][j2] + hb[j2] * absolute[i][j1];
      float gap = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      // The cross product of two unit edges is as long as the sine of their angle, so the
      // tolerance shrinks with it to stay a true distance. The max keeps rounding from giving a
      // negative root.
      float length = std::sqrt(std::max(0.0f, 1.0f - r[i][j] * r[i][j]));
      if (gap > ra + rb + tolerance * length) return false;
    }
  }
  // Convex boxes that no axis separates must meet.
  return true;
}

// A triangle and a box in the box's own axes: the box's 3 face normals, the triangle's
// normal and the 9 cross products of their edges.
bool boxTouchesTriangle(Vector3 half, const Vector3 (&v)[3], float tolerance) {
  for (int i = 0; i < 3; ++i) {
    float h = component(half, i) + tolerance;
    float low = std::min({component(v[0], i), component(v[1], i), component(v[2], i)});
    float high = std::max({component(v[0], i), component(v[1], i), component(v[2], i)});
    if (low > h || high < -h) return false;
  }
  // The box is centered on the origin, so it covers -r to r along the axis. The axis is not
  // normalized, hence the tolerance times its length. A zero axis from parallel edges makes every
  // term zero and separates nothing.
  auto separates = [&](Vector3 axis) {
    float p0 = dot(axis, v[0]);
    float p1 = dot(axis, v[1]);
    float p2 = dot(axis, v[2]);
    float r = half.x * std::fabs(axis.x) + half.y * std::fabs(axis.y) + half.z * std::fabs(axis.z) +
              tolerance * axis.length();
    return std::min({p0, p1, p2}) > r || std::max({p0, p1, p2}) < -r;
  };
  const Vector3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
  if (separates(cross(edges[0], edges[1]))) return false;
  const Vector3 units[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (const Vector3& unit : units) {
    for (const Vector3& edge : edges) {
      if (separates(cross(unit, edge))) return false;
    }
  }
  return true;
}

bool segmentCrossesTriangle(Vector3 p, Vector3 q, const Vector3 (&v)[3]) {
  Vector3 normal = cross(v[1] - v[0], v[2] - v[0]);
  float dp = dot(normal, p - v[0]);
  float dq = dot(normal, q - v[0]);
  // Both ends on one side cannot cross. Equal values mean a segment parallel to the plane or a
  // triangle without area, and would divide by zero below; the distances to the edges cover those
  // cases.
  if ((dp > 0.0f && dq > 0.0f) || (dp < 0.0f && dq < 0.0f) || dp == dq) return false;
  // With dp 3 and dq -1 the crossing lies three quarters of the way from p to q.
  Vector3 x = p + (q - p) * (dp / (dp - dq));
  for (int i = 0; i < 3; ++i) {
    // The crossing must lie on the inner side of every edge. The normal follows the corner order,
    // so either winding works.
    if (dot(cross(v[(i + 1) % 3] - v[i], x - v[i]), normal) < 0.0f) return false;
  }
  return true;
}

float segmentTriangleSquared(Vector3 p, Vector3 q, const Vector3 (&v)[3]) {
  if (segmentCrossesTriangle(p, q, v)) return 0.0f;
  auto pointSquared = [&](Vector3 x) { return (x - OverlapTest::closestOnTriangle(x, v[0], v[1], v[2])).lengthSquared(); };
  // Without a crossing, the nearest points include an end of the segment or lie on a triangle
  // edge, so two point tests and three edge tests find the minimum.
  float best = std::min(pointSquared(p), pointSquared(q));
  for (int i = 0; i < 3; ++i) best = std::min(best, OverlapTest::segmentSegmentSquared(p, q, v[i], v[(i + 1) % 3]));
  return best;
}

// A triangle and a volume (sphere, capsule or box), both in the mesh's own axes.
bool touchesTriangle(const WorldVolume& other, const Vector3 (&v)[3], float tolerance) {
  switch (other.kind) {
    case Kind::Sphere: {
      float reach = other.radius + tolerance;
      return (other.center - OverlapTest::closestOnTriangle(other.center, v[0], v[1], v[2])).lengthSquared() <=
             reach * reach;
    }
    case Kind::Capsule: {
      float reach = other.radius + tolerance;
      return segmentTriangleSquared(other.segmentStart(), other.segmentEnd(), v) <= reach * reach;
    }
    case Kind::Box: {
      Vector3 local[3];
      for (int i = 0; i < 3; ++i) local[i] = other.toLocal(v[i]);
      return boxTouchesTriangle(other.half, local, tolerance);
    }
    default: return false;
  }
}

// Walks the mesh's triangles near the other volume (given in the mesh's own axes).
class TriangleTouch : public btTriangleCallback {
 public:
  TriangleTouch(const WorldVolume& other, float tolerance) : other_(other), tolerance_(tolerance) {}
  bool found = false;

  void processTriangle(btVector3* triangle, int, int) override {
    // A callback cannot stop Bullet's walk, so after a hit the remaining triangles return at once.
    if (found) return;
    Vector3 v[3];
    for (int i = 0; i < 3; ++i) v[i] = {triangle[i].x(), triangle[i].y(), triangle[i].z()};
    found = touchesTriangle(other_, v, tolerance_);
  }

 private:
  // Held by reference: the volume must outlive the walk, as the local one in meshTouches does.
  const WorldVolume& other_;
  float tolerance_;
};

// Only the center and axes change. Radius and half extents carry over because the two frames
// differ by a turn and a move, the mesh's scale being already in its vertices.
WorldVolume inAxesOf(const WorldVolume& mesh, const WorldVolume& other) {
  WorldVolume local = other;
  local.center = mesh.toLocal(other.center);
  for (int i = 0; i < 3; ++i) local.axes[i] = mesh.directionToLocal(other.axes[i]);
  return local;
}

bool meshTouches(const WorldVolume& mesh, const WorldVolume& other, float tolerance) {
  WorldVolume local = inAxesOf(mesh, other);
  Vector3 low, high;
  local.bounds(low, high);
  // Without the wider box, Bullet would pass over triangles that are outside the bounds but within
  // the tolerance.
  btVector3 min(low.x - tolerance, low.y - tolerance, low.z - tolerance);
  btVector3 max(high.x + tolerance, high.y + tolerance, high.z + tolerance);
  TriangleTouch touch(local, tolerance);
  mesh.mesh->processAllTriangles(&touch, min, max);
  return touch.found;
}

}  // namespace

// Finds the nearest points p1 + d1 * s and p2 + d2 * t, first on the endless lines, then held to 0
// to 1. Segments of no length are handled apart, as their squared length is a divisor.
float OverlapTest::segmentSegmentSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  Vector3 d1 = q1 - p1;
  Vector3 d2 = q2 - p2;
  Vector3 r = p1 - p2;
  float a = dot(d1, d1);
  float e = dot(d2, d2);
  float f = dot(d2, r);
  constexpr float kTiny = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) return dot(r, r);
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = dot(d1, d2);
      float denominator = a * e - b * b;
      // Parallel segments have no single nearest pair, so s starts at 0 and t follows from it.
      s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is held to an end, the old s no longer fits: it is solved again for that end of the
      // second segment.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).lengthSquared();
}

Vector3 OverlapTest::closestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float length = dot(ab, ab);
  // A segment of no length gives its start instead of dividing by zero.
  float t = length > 0.0f ? std::clamp(dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

float OverlapTest::pointSegmentSquared(Vector3 point, Vector3 a, Vector3 b) {
  return (point - closestOnSegment(point, a, b)).lengthSquared();
}

// The point is in the box's own axes, and one inside gives 0. For (5, 0, 7) and half (2, 2, 3) the
// excesses are 3, 0 and 4, giving 25.
float OverlapTest::pointBoxSquared(Vector3 local, Vector3 half) {
  float x = outside(local.x, half.x);
  float y = outside(local.y, half.y);
  float z = outside(local.z, half.z);
  return x * x + y * y + z * z;
}

// The squared distance along the segment is a sum of one convex quadratic per axis, each
// zero while that coordinate is inside the box: between the points where a coordinate
// crosses a face it is one quadratic, whose lowest point is found exactly.
float OverlapTest::segmentBoxSquared(Vector3 a, Vector3 b, Vector3 half) {
  Vector3 d = b - a;
  // Room for both ends and two faces on each of three axes.
  float breaks[8];
  int count = 0;
  breaks[count++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float di = component(d, i);
    // A coordinate that does not change crosses no face, and would be a zero divisor.
    if (di == 0.0f) continue;
    for (float face : {-component(half, i), component(half, i)}) {
      // Going from -4 to 4 with half 2, the faces are crossed at 0.25 and 0.75.
      float t = (face - component(a, i)) / di;
      if (t > 0.0f && t < 1.0f) breaks[count++] = t;
    }
  }
  breaks[count++] = 1.0f;
  for (int i = 1; i < count; ++i) {  // at most eight: an insertion sort
    for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
  }
  auto at = [&](float t) { return pointBoxSquared(a + d * t, half); };
  float best = std::min(at(0.0f), at(1.0f));
  for (int k = 0; k + 1 < count; ++k) {
    float low = breaks[k];
    float high = breaks[k + 1];
    if (high <= low) continue;
    // No coordinate crosses a face within a piece, so its middle shows which axes are outside, and
    // on which side, for all of it.
    Vector3 middle = a + d * (0.5f * (low + high));
    float quadratic = 0.0f;
    float linear = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float m = component(middle, i);
      float h = component(half, i);
      if (std::fabs(m) <= h) continue;
      // On this axis the excess at t is c + di * t; its square adds di * di to the quadratic term
      // and 2 * c * di to the linear one.
      float c = component(a, i) - (m > 0.0f ? h : -h);
      float di = component(d, i);
      quadratic += di * di;
      linear += 2.0f * c * di;
    }
    // The lowest point of the parabola, held to the piece. With no quadratic term the distance is
    // constant there, so `low` serves as well as any other point.
    float t = quadratic > 0.0f ? std::clamp(-linear / (2.0f * quadratic), low, high) : low;
    best = std::min(best, at(t));
  }
  return best;
}

// The region of the triangle nearest the point: a corner, an edge or the face.
Vector3 OverlapTest::closestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  Vector3 ab = b - a;
  Vector3 ac = c - a;
  Vector3 ap = p - a;
  float d1 = dot(ab, ap);
  float d2 = dot(ac, ap);
  // The point lies behind a along both edges that leave it, so the corner itself is nearest.
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  Vector3 bp = p - b;
  float d3 = dot(ab, bp);
  float d4 = dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // vc, vb and va are the unscaled weights of c, b and a; one at or below zero puts the point's
  // projection on or past the opposite edge. For a (0, 0), b (4, 0) and a point (1, -2), d1 is 4
  // and d3 is -12, so the answer lies a quarter of the way along ab.
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = dot(ab, cp);
  float d6 = dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denominator = va + vb + vc;
  if (denominator == 0.0f) return a;  // a degenerate triangle
  // Inside the face, dividing by the sum makes the three weights add up to 1.
  float v = vb / denominator;
  float w = vc / denominator;
  return a + ab * v + ac * w;
}

// The patch must have been gathered round a box that covers this volume and the tolerance; a
// triangle left out of it cannot be found here.
bool OverlapTest::touching(const WorldVolume& volume, const MeshPatch& patch, float tolerance) {
  WorldVolume local = inAxesOf(patch.mesh(), volume);
  for (const MeshPatch::Triangle& triangle : patch.triangles()) {
    const Vector3 v[3] = {triangle[0], triangle[1], triangle[2]};
    if (touchesTriangle(local, v, tolerance)) return true;
  }
  return false;
}

bool OverlapTest::touching(const WorldVolume& first, const WorldVolume& second, float tolerance) {
  const WorldVolume* a = &first;
  const WorldVolume* b = &second;
  // Each mixed pair below is written in one order, lower kind first, so the enum must run None,
  // Sphere, Capsule, Box, Mesh.
  if (a->kind > b->kind) std::swap(a, b);
  if (a->kind == Kind::None) return false;
  if (b->kind == Kind::Sphere) {  // two spheres, the commonest pair: a ball in a battery's range
    float reach = a->radius + b->radius + tolerance;
    return (a->center - b->center).lengthSquared() <= reach * reach;
  }
  if (b->kind != Kind::Mesh) {
    // A cheap test before the exact ones; meshes skip it and rely on the bounds query of their
    // tree.
    float bound = a->reach() + b->reach() + tolerance;  // spheres round both first
    if ((a->center - b->center).lengthSquared() > bound * bound) return false;
  }
  // This sum serves pairs of spheres and capsules. The box cases use the radius of `a` alone,
  // since a box's size enters through its half extents.
  float reach = a->radius + b->radius + tolerance;
  switch (a->kind) {
    case Kind::Sphere:
      switch (b->kind) {
        case Kind::Sphere: return (a->center - b->center).lengthSquared() <= reach * reach;
        case Kind::Capsule: return pointSegmentSquared(a->center, b->segmentStart(), b->segmentEnd()) <= reach * reach;
        case Kind::Box: {
          float r = a->radius + tolerance;
          return pointBoxSquared(b->toLocal(a->center), b->half) <= r * r;
        }
        case Kind::Mesh: return meshTouches(*b, *a, tolerance);
        default: return false;
      }
    case Kind::Capsule:
      switch (b->kind) {
        case Kind::Capsule:
          return segmentSegmentSquared(a->segmentStart(), a->segmentEnd(), b->segmentStart(), b->segmentEnd()) <=
                 reach * reach;
        case Kind::Box: {
          float r = a->radius + tolerance;
          Vector3 start = b->toLocal(a->segmentStart());
          Vector3 end = b->toLocal(a->segmentEnd());
          // Clear of the box along one of its axes: no need for the exact distance.
          for (int i = 0; i < 3; ++i) {
            float low = std::min(component(start, i), component(end, i)) - r;
            float high = std::max(component(start, i), component(end, i)) + r;
            if (low > component(b->half, i) || high < -component(b->half, i)) return false;
          }
          // The segment's point nearest the box's center in reach: touching, without
          // the exact distance (a hull inside a broadside sensor, most steps).
          if (pointBoxSquared(closestOnSegment({}, start, end), b->half) <= r * r) return true;
          return segmentBoxSquared(start, end, b->half) <= r * r;
        }
        case Kind::Mesh: return meshTouches(*b, *a, tolerance);
        default: return false;
      }
    case Kind::Box:
      if (b->kind == Kind::Box) return boxesTouch(*a, *b, tolerance);
      if (b->kind == Kind::Mesh) return meshTouches(*b, *a, tolerance);
      return false;
    default: return false;  // two meshes
  }
}

}  // namespace bs
