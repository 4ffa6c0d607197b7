/*
 * Casts rays through a small physics world of three boxes on the z axis and checks which object
 * comes back, at what distance and point, and with what normal. The fixture builds the boxes; a
 * table then varies origin, direction, length and the treatment of triggers, and two separate
 * tests cover the normal and casts made after an object has moved or gone. The table's test steps
 * no frame before its cast, so the query has to know boxes that were only just created.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace bs::test {
namespace {

// Along +z from near the origin: a trigger zone (faces at z 4 and 6), a rock (9 to 11) and
// a reef (19 to 21).
class RaycastTest : public PhysicsFixture {
 protected:
  RaycastTest() {
    // Created farthest first, so answering with the first box made instead of the nearest one
    // would give the reef.
    box("reef", {0, 0, 20}, {2, 2, 2});
    box("rock", {0, 0, 10}, {2, 2, 2});
    box("zone", {0, 0, 5}, {2, 2, 2}, true);
  }
};

struct Ray {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float length;
  PhysicsWorld::Triggers triggers;
  const char* expectedObject;  // null: no hit
  // Measured in world units along the normalized direction, and not read when no hit is expected.
  float expectedDistance;
};

void PrintTo(const Ray& ray, std::ostream* out) { *out << ray.name; }

class RayTableTest : public RaycastTest, public ::testing::WithParamInterface<Ray> {};

TEST_P(RayTableTest, FindsTheFirstColliderWithinTheLength) {
  const Ray& ray = GetParam();
  std::optional<RaycastHit> hit = world.raycast(ray.origin, ray.direction, ray.length, ray.triggers);
  if (!ray.expectedObject) {
    // The message is evaluated only if the expectation fails, so an empty hit is never
    // dereferenced here.
    EXPECT_FALSE(hit.has_value()) << "hit " << hit->object->name();
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->name(), ray.expectedObject);
  EXPECT_NEAR(hit->distance, ray.expectedDistance, 1e-3f);
  // Without normalizing, the direction (0, 0, 7) would put the point at z 63 instead of 9.
  Vector3 expectedPoint = ray.origin + ray.direction.normalized() * ray.expectedDistance;
  EXPECT_NEAR(hit->point.z, expectedPoint.z, 1e-3f);
}

using T = PhysicsWorld::Triggers;
// Each distance runs from the origin to the face the ray enters: from z 30 looking back, the
// reef's face at 21 gives 9; from z 10, inside the rock, its face at 19 gives 9 as well.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayTableTest,
    ::testing::Values(Ray{"HitsATriggerByDefault", {0, 0, 0}, {0, 0, 1}, 50, T::Hit, "zone", 4},
                      Ray{"PassesThroughTriggersWhenAsked", {0, 0, 0}, {0, 0, 1}, 50, T::Ignore, "rock", 9},
                      Ray{"StopsAtItsLength", {0, 0, 0}, {0, 0, 1}, 8.5f, T::Ignore, nullptr, 0},
                      Ray{"ReachesExactlyToAFace", {0, 0, 0}, {0, 0, 1}, 9.001f, T::Ignore, "rock", 9},
                      Ray{"DirectionNeedNotBeAUnitVector", {0, 0, 0}, {0, 0, 7}, 50, T::Ignore, "rock", 9},
                      Ray{"StartingInsideSkipsThatCollider", {0, 0, 10}, {0, 0, 1}, 50, T::Ignore, "reef", 9},
                      Ray{"FromTheFarSideTheReefComesFirst", {0, 0, 30}, {0, 0, -1}, 50, T::Hit, "reef", 9},
                      Ray{"MissesBeside", {5, 0, 0}, {0, 0, 1}, 50, T::Hit, nullptr, 0},
                      Ray{"ZeroDirectionHitsNothing", {0, 0, 0}, {0, 0, 0}, 50, T::Hit, nullptr, 0},
                      Ray{"ZeroLengthHitsNothing", {0, 0, 0}, {0, 0, 1}, 0, T::Hit, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, ReportsTheFaceNormal) {
  std::optional<RaycastHit> hit = world.raycast({0, 0, 0}, {0, 0, 1}, 50, T::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

// These rays start at z 7, past the zone's far face at 6, so the zone cannot be hit although
// triggers are not ignored.
TEST_F(RaycastTest, SeesObjectsMovedOrRemovedSinceTheLastStep) {
  SceneObject* rock = scene().findPath("/rock");
  rock->transform().setPosition({30, 0, 30});
  frames(1);
  // A ray between steps first: the second must still see the move made after it.
  ASSERT_TRUE(world.raycast({0, 0, 7}, {0, 0, 1}, 50));
  rock->transform().setPosition({0, 0, 15});
  std::optional<RaycastHit> hit = world.raycast({0, 0, 7}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, rock);
  // The rock's near face is now at 15 - 1 = 14, which is 7 from the origin.
  EXPECT_NEAR(hit->distance, 7.0f, 1e-3f);
  // No frame runs before the next cast, so a removed rock that still counted would hide the reef
  // behind it.
  scene().remove(*rock);
  hit = world.raycast({0, 0, 7}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "reef");
}

}  // namespace
}  // namespace bs::test
