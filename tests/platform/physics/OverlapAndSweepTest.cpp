/*
 * Checks the overlap test and the sphere sweep on placed volumes alone, without an engine or a
 * physics world. Small builders make spheres, capsules, boxes and a mesh cube, which go through
 * tables of cases whose answers follow from plain geometry. Random cases then compare the overlap
 * test with Bullet's distance, and the sweep with the overlap test applied in small steps. The
 * sweep's random check therefore relies on the overlap test being right, so when both fail, look
 * at the overlap test first.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "platform/physics/OverlapTest.h"
#include "platform/physics/SphereSweep.h"

namespace bs::test {
namespace {

// Volumes this far apart still count as touching. The tables use gaps up to 0.005 on one side and
// from 0.02 on the other, so changing this value means choosing new gaps.
constexpr float kTouch = 0.01f;

WorldVolume sphere(Vector3 at, float radius) {
  WorldVolume v;
  v.kind = WorldVolume::Kind::Sphere;
  v.center = at;
  v.radius = radius;
  return v;
}

// The half length runs from the centre to the middle of an end cap, so the tip lies at half length
// plus radius: 3 for a radius of 1 and a half length of 2. The axis is 0, 1 or 2 for the capsule's
// own x, y or z, before the rotation.
WorldVolume capsule(Vector3 at, Quaternion rotation, float radius, float halfLength, int axis = 1) {
  WorldVolume v;
  v.kind = WorldVolume::Kind::Capsule;
  v.radius = radius;
  v.halfLength = halfLength;
  v.axis = axis;
  return v.placed(at, rotation);
}

// Takes half extents, unlike the full sizes of a BoxCollider: {2, 1, 2} is a box 4 wide, 2 high
// and 4 deep.
WorldVolume box(Vector3 at, Quaternion rotation, Vector3 half) {
  WorldVolume v;
  v.kind = WorldVolume::Kind::Box;
  v.half = half;
  return v.placed(at, rotation);
}

// A closed cube of side 20 round the origin, as twelve triangles, for mesh land.
struct CubeMesh {
  CubeMesh() {
    const float s = 10.0f;
    // Eight corners of three floats each. Bullet keeps pointers into this vector and the index
    // vector instead of copying them, so neither may be resized or replaced once the mesh is
    // registered below.
    points = {-s, -s, -s, s, -s, -s, s, s, -s, -s, s, -s, -s, -s, s, s, -s, s, s, s, s, -s, s, s};
    indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    btIndexedMesh part;
    part.m_numTriangles = 12;
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = 8;
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    // The array copies the small descriptor, so the local may go out of scope, but not the vertex
    // and index data it points to.
    array.addIndexedMesh(part, PHY_INTEGER);
    // Building the bounding volume tree reads all the triangles, so this must come after the mesh
    // has been added.
    shape = std::make_unique<btBvhTriangleMeshShape>(&array, true);
  }
  WorldVolume at(Vector3 position, Quaternion rotation = Quaternion::identity()) const {
    WorldVolume v;
    v.kind = WorldVolume::Kind::Mesh;
    // The volume gets only a raw pointer, so the CubeMesh must outlive every volume placed from
    // it. One shape can serve many placements.
    v.mesh = shape.get();
    return v.placed(position, rotation);
  }
  // The order of these four matters: members are destroyed from the last to the first, so the
  // shape goes before the array it reads, and the array before its data.
  std::vector<float> points;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

const CubeMesh& cube() {
  // One shared instance, built on first use and kept until the program ends, keeps the pointers
  // inside the volumes valid. It is returned by reference because a copied CubeMesh would still
  // point into the original's vectors.
  static CubeMesh mesh;
  return mesh;
}

const Quaternion kTurned = Quaternion::euler(0, 45, 0);

// Two volumes placed `gap` apart along the nearest features, so the answer is known.
struct Pair {
  const char* name;
  // A negative gap means overlap by that depth. The function is called anew for each gap, while
  // the test runs.
  std::function<std::pair<WorldVolume, WorldVolume>(float gap)> make;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class TouchingTest : public ::testing::TestWithParam<Pair> {};

TEST_P(TouchingTest, TouchWithinTheToleranceAndNotBeyond) {
  for (float gap : {-0.5f, -0.001f, 0.0f, 0.005f}) {
    auto [a, b] = GetParam().make(gap);
    EXPECT_TRUE(OverlapTest::touching(a, b, kTouch)) << "gap " << gap;
    // The answer must not depend on which volume comes first, although the two may be of different
    // kinds.
    EXPECT_TRUE(OverlapTest::touching(b, a, kTouch)) << "gap " << gap << ", other order";
  }
  for (float gap : {0.02f, 0.3f, 5.0f}) {
    auto [a, b] = GetParam().make(gap);
    EXPECT_FALSE(OverlapTest::touching(a, b, kTouch)) << "gap " << gap;
    EXPECT_FALSE(OverlapTest::touching(b, a, kTouch)) << "gap " << gap << ", other order";
  }
}

// The x and y parts of a unit vector at 45 degrees, about 0.7071. The sweep table further down
// reads it while globals are being initialised, so it has to be defined above that table.
const float kDiagonal = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, TouchingTest,
    ::testing::Values(
        Pair{"SphereSphere", [](float g) { return std::pair{sphere({0, 0, 0}, 1), sphere({3 + g, 0, 0}, 2)}; }},
        Pair{"SphereCapsuleSide",
             [](float g) { return std::pair{sphere({2 + g, 1, 0}, 1), capsule({0, 0, 0}, {}, 1, 2)}; }},
        Pair{"SphereCapsuleEnd",
             [](float g) { return std::pair{sphere({0, 4 + g, 0}, 1), capsule({0, 0, 0}, {}, 1, 2)}; }},
        Pair{"CapsulesCrossed",
             [](float g) {
               // One capsule lies along x and the other along z, crossing at right angles, so the
               // nearest points are in the middle of both and the centres touch at 1 + 1 = 2
               // apart.
               return std::pair{capsule({0, 0, 0}, {}, 1, 3, 0), capsule({0, 2 + g, 0}, {}, 1, 3, 2)};
             }},
        Pair{"CapsulesSideBySide",
             [](float g) { return std::pair{capsule({0, 0, 0}, {}, 1, 3), capsule({2.5f + g, 1, 0}, {}, 1.5f, 3)}; }},
        Pair{"SphereBoxFace", [](float g) { return std::pair{sphere({0, 2 + g, 0}, 1), box({0, 0, 0}, {}, {2, 1, 2})}; }},
        Pair{"SphereBoxEdge",
             [](float g) {
               float d = 1.0f + g;  // along the diagonal from the edge at x 2, y 1
               // The sphere has radius 1, so its centre stands 1 + g from the edge: at gap 0 that
               // is (2.707, 1.707). A test against a box simply grown by the radius would find it
               // touching at wider gaps too.
               return std::pair{sphere({2 + d * kDiagonal, 1 + d * kDiagonal, 0}, 1), box({0, 0, 0}, {}, {2, 1, 2})};
             }},
        Pair{"CapsuleLyingOnBox",
             [](float g) { return std::pair{capsule({0, 2 + g, 0}, {}, 1, 3, 0), box({0, 0, 0}, {}, {2, 1, 2})}; }},
        Pair{"CapsuleEndOnBox",
             [](float g) { return std::pair{capsule({1, 4 + g, 0}, {}, 1, 2), box({0, 0, 0}, {}, {2, 1, 2})}; }},
        Pair{"CapsuleAcrossTurnedBoxEdge",
             [](float g) {
               // The box turned 45 degrees about y puts an edge along y at x = 2 * sqrt(2).
               float edge = 2.0f * std::sqrt(2.0f);
               // The capsule reaches from y -6 to 6 and the box only from -1 to 1, so the side of
               // the capsule meets the edge, not its caps.
               return std::pair{capsule({edge + 1 + g, 0, 0}, {}, 1, 5), box({0, 0, 0}, kTurned, {2, 1, 2})};
             }},
        Pair{"CapsuleOverBox",
             [](float g) { return std::pair{capsule({0, 1.1f + g, 0}, {}, 0.1f, 10, 2), box({0, 0, 0}, {}, {2, 1, 2})}; }},
        Pair{"BoxesFaceToFace",
             [](float g) { return std::pair{box({0, 0, 0}, {}, {1, 1, 1}), box({3 + g, 0.5f, 0}, {}, {2, 1, 1})}; }},
        Pair{"TurnedBoxEdgeToFace",
             [](float g) {
               float edge = std::sqrt(2.0f);
               // The second box is 2 deep towards the edge, so at gap 0 its centre is at sqrt(2) +
               // 2, about 3.414.
               return std::pair{box({0, 0, 0}, kTurned, {1, 1, 1}), box({edge + 2 + g, 0, 0}, {}, {2, 1, 1})};
             }},
        Pair{"BoxesEdgeToEdge",
             [](float g) {
               // Both turned about different axes: the crossed edges are nearest.
               float edge = std::sqrt(2.0f);
               // No face normal separates these boxes at small gaps. Along a slanted normal of the
               // first, the extents add up to 1 + 1.707 = 2.707, while at gap 0.3 the centres are
               // only 2.21 apart. Only the cross product of the two edges, the x axis, shows the
               // gap.
               return std::pair{box({0, 0, 0}, Quaternion::euler(0, 45, 0), {1, 1, 1}),
                                box({2 * edge + g, 0, 0}, Quaternion::euler(0, 0, 45), {1, 1, 1})};
             }},
        Pair{"SphereOnMeshFace", [](float g) { return std::pair{sphere({0, 11 + g, 0}, 1), cube().at({0, 0, 0})}; }},
        Pair{"CapsuleUnderMeshFace",
             [](float g) { return std::pair{capsule({0, -11 - g, 0}, {}, 1, 4, 0), cube().at({0, 0, 0})}; }},
        Pair{"BoxOnTurnedMesh",
             [](float g) {
               // The cube turned 45 degrees about y: its vertical edge at x = 10 sqrt(2).
               return std::pair{box({10 * std::sqrt(2.0f) + 1 + g, 0, 0}, {}, {1, 1, 1}), cube().at({0, 0, 0}, kTurned)};
             }}),
    [](const auto& info) { return std::string(info.param.name); });

// The table's tests run under the name "Shapes/TouchingTest", so this plain test can use the same
// suite name without sharing their fixture.
TEST(TouchingTest, SolidsAreSolidButMeshesAreSurfaces) {
  EXPECT_TRUE(OverlapTest::touching(sphere({0, 0.5f, 0}, 0.1f), box({0, 0, 0}, {}, {2, 1, 2}), kTouch));
  EXPECT_TRUE(OverlapTest::touching(capsule({0, 0, 0}, {}, 0.1f, 10, 2), box({0, 0, 0}, {}, {2, 1, 2}), kTouch))
      << "through the box, both ends outside";
  WorldVolume land = cube().at({0, 0, 0});
  EXPECT_FALSE(OverlapTest::touching(box({0, 0, 0}, {}, {1, 1, 1}), land, kTouch)) << "wholly inside";
  // This box spans x 8.5 to 10.5 and so crosses the mesh surface at 10, while the one before it
  // stays clear of every triangle.
  EXPECT_TRUE(OverlapTest::touching(box({9.5f, 0, 0}, {}, {1, 1, 1}), land, kTouch)) << "through a wall";
  // The two surfaces do cross here, but a pair of meshes is expected to count as not touching.
  EXPECT_FALSE(OverlapTest::touching(land, cube().at({5, 0, 0}), kTouch));
}

// Bullet's own distance (GJK and EPA, fresh each time) as an independent measure.
float bulletDistance(const WorldVolume& a, const WorldVolume& b) {
  auto shapeOf = [](const WorldVolume& v) -> std::unique_ptr<btConvexShape> {
    switch (v.kind) {
      case WorldVolume::Kind::Sphere: return std::make_unique<btSphereShape>(v.radius);
      // Bullet wants the full distance between the cap centres, hence twice the half length.
      case WorldVolume::Kind::Capsule: return std::make_unique<btCapsuleShape>(v.radius, 2 * v.halfLength);
      default: {
        auto shape = std::make_unique<btBoxShape>(btVector3(v.half.x, v.half.y, v.half.z));
        // Removes the collision margin so that the box is measured with sharp edges and corners.
        shape->setMargin(0);
        return shape;
      }
    }
  };
  auto poseOf = [](const WorldVolume& v) {
    const Vector3* x = v.axes;
    btTransform pose;
    // The matrix constructor takes its values row by row, while the volume's axes are the columns,
    // so the x parts of all three axes come first.
    pose.setBasis(btMatrix3x3(x[0].x, x[1].x, x[2].x, x[0].y, x[1].y, x[2].y, x[0].z, x[1].z, x[2].z));
    pose.setOrigin({v.center.x, v.center.y, v.center.z});
    return pose;
  };
  auto first = shapeOf(a);
  auto second = shapeOf(b);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(first.get(), second.get(), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseOf(a);
  input.m_transformB = poseOf(b);
  btPointCollector out;
  detector.getClosestPoints(input, out, nullptr);
  // Without a result the pair counts as far apart, which the caller reads as not touching.
  return out.m_hasResult ? out.m_distance : 1e9f;
}

TEST(TouchingTest, AgreesWithBulletsDistanceOverRandomPoses) {
  // A fixed seed repeats the same poses on each run, so the pair number in a failure message is
  // enough to find the case again.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  auto pose = [&] {
    return std::pair{Vector3{unit(random) * 6 - 3, unit(random) * 6 - 3, unit(random) * 6 - 3},
                     Quaternion::euler(unit(random) * 360, unit(random) * 360, unit(random) * 360)};
  };
  auto volume = [&](int kind) {
    auto [at, rotation] = pose();
    if (kind == 0) return sphere(at, 0.3f + unit(random) * 1.5f);
    if (kind == 1) return capsule(at, rotation, 0.3f + unit(random), 0.2f + unit(random) * 2, 1);
    return box(at, rotation, {0.2f + unit(random) * 2, 0.2f + unit(random) * 2, 0.2f + unit(random) * 2});
  };
  int compared = 0;
  for (int i = 0; i < 3000; ++i) {
    WorldVolume a = volume(i % 3);
    // Together the two indices go through all nine ordered pairs of kinds every nine rounds: round
    // 5 gives kind 2 against kind 1, a box against a capsule.
    WorldVolume b = volume((i / 3) % 3);
    float distance = bulletDistance(a, b);
    // Skips distances between -0.01 and 0.03, where a small numerical error could change the
    // expected answer.
    if (std::fabs(distance - kTouch) < 0.02f) continue;  // too close to the line for GJK's precision
    ++compared;
    ASSERT_EQ(OverlapTest::touching(a, b, kTouch), distance <= kTouch)
        << "pair " << i << " kinds " << i % 3 << "/" << (i / 3) % 3 << ", Bullet's distance " << distance;
  }
  // Makes sure the skipping above has not emptied the test: fewer than 500 of the 3000 pairs may
  // be left out.
  EXPECT_GT(compared, 2500);
}

// --- sweeps --------------------------------------------------------------------------------

struct Sweep {
  const char* name;
  Vector3 from;
  Vector3 motion;
  float radius;
  std::function<WorldVolume()> target;
  // The share of the motion covered at first contact. A ball of radius 0.5 going from x -10 to 10
  // meets a unit sphere after 8.5 of 20 units, so 0.425.
  float fraction;  // negative: no hit
  // A unit vector from the target towards the ball. For a ball inside the mesh cube it therefore
  // points inwards, as in MeshFromInside.
  Vector3 normal;
};

void PrintTo(const Sweep& sweep, std::ostream* out) { *out << sweep.name; }

class SphereSweepTest : public ::testing::TestWithParam<Sweep> {};

TEST_P(SphereSweepTest, MeetsTheVolumeWhereTheSurfacesTouch) {
  const Sweep& s = GetParam();
  std::optional<SphereSweep::Hit> hit = SphereSweep::cast(s.from, s.motion, s.radius, s.target());
  if (s.fraction < 0.0f) {
    // The message is built only when the expectation fails, which means there is a hit, so an
    // empty result is never dereferenced.
    EXPECT_FALSE(hit.has_value()) << "hit at " << hit->fraction;
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->fraction, s.fraction, 1e-4f);
  EXPECT_NEAR(hit->normal.x, s.normal.x, 1e-3f);
  EXPECT_NEAR(hit->normal.y, s.normal.y, 1e-3f);
  EXPECT_NEAR(hit->normal.z, s.normal.z, 1e-3f);
}

// Each part of a unit vector along a cube's diagonal, about 0.577. The table below needs it
// already initialised.
const float kThird = 1.0f / std::sqrt(3.0f);
const auto kUnitBox = [] { return box({0, 0, 0}, {}, {1, 1, 1}); };

// Fractions come from the distance between surfaces divided by the length of the motion. BoxEdge
// counts along one axis instead: the edge is 4 of 10 away, less 0.7071 for a ball of radius 1 on
// the diagonal, so 0.3293. The last cases fix what is no hit: stopping short, moving away,
// starting in overlap and not moving.
INSTANTIATE_TEST_SUITE_P(
    Targets, SphereSweepTest,
    ::testing::Values(
        Sweep{"Sphere", {-10, 0, 0}, {20, 0, 0}, 0.5f, [] { return sphere({0, 0, 0}, 1); }, 0.425f, {-1, 0, 0}},
        Sweep{"CapsuleSide", {-10, 0, 0}, {20, 0, 0}, 0.5f, [] { return capsule({0, 0, 0}, {}, 1, 2); }, 0.425f, {-1, 0, 0}},
        Sweep{"CapsuleEnd", {0, 10, 0}, {0, -20, 0}, 0.5f, [] { return capsule({0, 0, 0}, {}, 1, 2); }, 0.325f, {0, 1, 0}},
        Sweep{"BoxFace", {-10, 0.5f, 0}, {20, 0, 0}, 0.5f, kUnitBox, 0.425f, {-1, 0, 0}},
        // Beside an edge the box is round: later than the grown box's corner at x -2.
        Sweep{"BoxEdge", {-5, -5, 0}, {10, 10, 0}, 1, kUnitBox, (4.0f - kDiagonal) / 10.0f, {-kDiagonal, -kDiagonal, 0}},
        Sweep{"BoxCorner", {-5, -5, -5}, {10, 10, 10}, 1, kUnitBox, (4.0f - kThird) / 10.0f, {-kThird, -kThird, -kThird}},
        Sweep{"BoxCornerMissed", {-5, -5, -2.3f}, {10, 10, 0}, 1, kUnitBox, -1, {}},
        Sweep{"TurnedBox", {-10, 0, 0}, {20, 0, 0}, 0.5f, [] { return box({0, 0, 0}, kTurned, {1, 1, 1}); },
              (10.0f - std::sqrt(2.0f) - 0.5f) / 20.0f, {-1, 0, 0}},
        Sweep{"RayOnABox", {-10, 0.5f, 0}, {20, 0, 0}, 0, kUnitBox, 0.45f, {-1, 0, 0}},
        Sweep{"MeshFromOutside", {0, 15, 0}, {0, -10, 0}, 0.5f, [] { return cube().at({0, 0, 0}); }, 0.45f, {0, 1, 0}},
        Sweep{"MeshFromInside", {0, 0, 0}, {0, 20, 0}, 0.5f, [] { return cube().at({0, 0, 0}); }, 0.475f, {0, -1, 0}},
        Sweep{"MeshEdge", {15, 15, 0}, {-10, -10, 0}, 1, [] { return cube().at({0, 0, 0}); }, (5.0f - kDiagonal) / 10.0f,
              {kDiagonal, kDiagonal, 0}},
        Sweep{"StopsShort", {-10, 0, 0}, {5, 0, 0}, 0.5f, kUnitBox, -1, {}},
        Sweep{"MovingAway", {-2, 0, 0}, {-5, 0, 0}, 0.5f, kUnitBox, -1, {}},
        Sweep{"StartingInsideIsNotAHit", {0.5f, 0, 0}, {5, 0, 0}, 0.2f, kUnitBox, -1, {}},
        Sweep{"StartingInsideASphere", {0.2f, 0, 0}, {-5, 0, 0}, 0.2f, [] { return sphere({0, 0, 0}, 1); }, -1, {}},
        Sweep{"NotMoving", {-3, 0, 0}, {0, 0, 0}, 0.5f, kUnitBox, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Against small steps of the overlap test: where the sweep says the sphere first touches,
// a sphere stepped along the same path first overlaps too.
TEST(SphereSweepTest, AgreesWithSteppingTheOverlapTestOverRandomPaths) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int hits = 0;
  for (int i = 0; i < 600; ++i) {
    Quaternion rotation = Quaternion::euler(unit(random) * 360, unit(random) * 360, unit(random) * 360);
    WorldVolume target = i % 3 == 0   ? sphere({0, 0, 0}, 0.5f + unit(random))
                         : i % 3 == 1 ? capsule({0, 0, 0}, rotation, 0.3f + unit(random), 0.3f + unit(random) * 2)
                                      : box({0, 0, 0}, rotation, {0.3f + unit(random), 0.3f + unit(random), 0.3f + unit(random)});
    float radius = 0.1f + unit(random) * 0.6f;
    Vector3 from{unit(random) * 12 - 6, unit(random) * 12 - 6, unit(random) * 12 - 6};
    Vector3 aim{unit(random) * 2 - 1, unit(random) * 2 - 1, unit(random) * 2 - 1};
    // The aim lies within 1 of the target's centre on each axis, and the path goes half as far
    // again beyond it, so many paths cross the target completely.
    Vector3 motion = (aim - from) * 1.5f;
    // A sweep that starts in overlap reports no hit, whereas stepping would find one at 0, so such
    // starts cannot be compared.
    if (OverlapTest::touching(sphere(from, radius), target, 0.0f)) continue;
    constexpr int kSteps = 20000;
    float stepped = -1.0f;
    for (int k = 0; k <= kSteps && stepped < 0.0f; ++k) {
      float t = static_cast<float>(k) / kSteps;
      // The first overlapping step is at or just after the true contact, by less than one step.
      // Touching uses no tolerance here, since any would make the contact come early.
      if (OverlapTest::touching(sphere(from + motion * t, radius), target, 0.0f)) stepped = t;
    }
    std::optional<SphereSweep::Hit> hit = SphereSweep::cast(from, motion, radius, target);
    if (stepped < 0.0f) {
      // Only a graze finer than the steps may be met.
      if (hit) {
        // A path is at most about 18.2 units long, so one step is at most 0.0009. A brief graze
        // can fall between two steps, and the ball must then be within 0.001 of the target at the
        // reported fraction.
        EXPECT_TRUE(OverlapTest::touching(sphere(from + motion * hit->fraction, radius), target, 1e-3f)) << i;
      }
      continue;
    }
    ASSERT_TRUE(hit.has_value()) << "path " << i << " overlaps from " << stepped;
    ++hits;
    // Two steps, or 0.0001 of the path: one for the coarseness of stepping and one for rounding.
    EXPECT_NEAR(hit->fraction, stepped, 2.0f / kSteps) << "path " << i;
  }
  // Fails if too few of the 600 paths hit, as the comparison of fractions would then prove little.
  EXPECT_GT(hits, 150);
}

}  // namespace
}  // namespace bs::test
