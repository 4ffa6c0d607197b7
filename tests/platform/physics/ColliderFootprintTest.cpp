/*
 * Checks the outlines that colliders hand over as land: point lists in world space, appended to a
 * caller's vector. Each test builds an object with the physics fixture, collects its outlines and
 * measures their extent on the x and z axes. Boxes must match their corners, round shapes must be
 * enclosed, and meshes come out as separate triangles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace bs::test {
namespace {

class ColliderFootprintTest : public PhysicsFixture {
 protected:
  std::vector<std::vector<Vector3>> of(const SceneObject& object) {
    // Starts from an empty list because append adds to what is there, so the counts below belong
    // to one object.
    std::vector<std::vector<Vector3>> out;
    ColliderFootprint::append(object, &world, out);
    return out;
  }
  static float farthest(const std::vector<Vector3>& points, Vector3 from) {
    float best = 0.0f;
    // Measured on the ground plane; an empty list gives 0.
    for (Vector3 p : points) best = std::max(best, std::hypot(p.x - from.x, p.z - from.z));
    return best;
  }
};

TEST_F(ColliderFootprintTest, ABoxGivesItsWorldCorners) {
  SceneObject& rock = box("rock", {10, 0, 0}, {2, 2, 4});
  rock.transform().setEulerAngles({0, 90, 0});
  rock.transform().setLocalScale({2, 1, 1});
  auto outlines = of(rock);
  ASSERT_EQ(outlines.size(), 1u);
  // Top and bottom corners are both in the list, hence eight points for one box.
  ASSERT_EQ(outlines[0].size(), 8u);
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (Vector3 p : outlines[0]) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  // Turned a quarter: the 4-unit depth lies along x, the scaled 4-unit width along z.
  EXPECT_NEAR(minX, 8.0f, 1e-4f);
  EXPECT_NEAR(maxX, 12.0f, 1e-4f);
  EXPECT_NEAR(minZ, -2.0f, 1e-4f);
  EXPECT_NEAR(maxZ, 2.0f, 1e-4f);
}

TEST_F(ColliderFootprintTest, RoundShapesAreCoveredByTheirOutline) {
  SceneObject& buoy = scene().createObject("buoy");
  buoy.transform().setLocalScale({1, 3, 1});
  buoy.addComponent<SphereCollider>().radius = 1.0f;
  auto outlines = of(buoy);
  ASSERT_EQ(outlines.size(), 1u);
  // Corners lying exactly on the circle would leave its arcs outside the straight edges between
  // them, so the points may go slightly beyond 3, up to 3.1.
  EXPECT_GE(farthest(outlines[0], Vector3::zero()), 3.0f) << "the largest scale axis sets the radius";
  for (Vector3 p : outlines[0]) EXPECT_LT(std::hypot(p.x, p.z), 3.1f);

  SceneObject& log = scene().createObject("log");
  auto& capsule = log.addComponent<CapsuleCollider>();
  capsule.direction = CapsuleCollider::Axis::X;
  capsule.radius = 1.0f;
  capsule.height = 10.0f;
  outlines = of(log);
  ASSERT_EQ(outlines.size(), 1u);
  // The height of 10 includes the round ends, so the tip lies 5 from the middle along x.
  EXPECT_GE(farthest(outlines[0], Vector3::zero()), 5.0f);
}

TEST_F(ColliderFootprintTest, MeshesGiveOneTrianglePerTriangleAndOthersNothing) {
  SceneObject& island = scene().createObject("island");
  island.transform().setPosition({0, 0, 50});
  auto& mesh = island.addComponent<MeshCollider>();
  mesh.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  island.addComponent<ContactRecorder>();
  auto outlines = of(island);
  ASSERT_EQ(outlines.size(), 2u);
  // The second triangle is 0, 2, 3. Its last corner has a local z of 4, and the object's position
  // adds 50.
  EXPECT_EQ(outlines[1][2].z, 54.0f);
  // The list has four vertices, so index 9 points at nothing and the mesh as a whole is dropped.
  mesh.triangles = {0, 1, 9};
  EXPECT_TRUE(of(island).empty()) << "a broken mesh covers nothing";
}

}  // namespace
}  // namespace bs::test
