#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Cannonballs as the game's templates make them: a solid sphere leading, a larger trigger
// sphere riding on the same object, a Rigidbody that passes through other dynamic bodies.
class ProjectileTest : public PhysicsFixture {
 protected:
  SceneObject& cannonball(const std::string& name, Vector3 at, Vector3 velocity, bool gravity = false) {
    SceneObject& shot = ball(name, at, 0.22f, velocity, gravity);
    auto& reach = shot.addComponent<SphereCollider>();
    reach.radius = 0.5f;
    reach.isTrigger = true;
    shot.getComponent<Rigidbody>()->meetsDynamic = false;
    return shot;
  }
};

TEST_F(ProjectileTest, FliesThroughASensorAndStopsAtAHullReportingEveryContact) {
  // Along +x at 40 units a second: a sensor from x 4 to 8, a kinematic hull from x 20.
  SceneObject& sensor = box("sensor", {6, 0, 0}, {4, 4, 4}, true);
  sensor.getComponent<Collider>()->meetsTriggers = false;
  SceneObject& hull = box("hull", {21, 0, 0}, {2, 4, 4});
  makeKinematic(hull);
  SceneObject& shot = cannonball("ball", {0, 0, 0}, {40, 0, 0});
  frames(40);
  EXPECT_EQ(world.projectileCount(), 1u);
  // The solid sphere is inside the sensor for x from 3.78 to 8.22: six steps at 0.8 a step.
  EXPECT_THAT(heard("sensor"), ElementsAre("enter ball", "stay ball x5", "exit ball"));
  // At the hull the trigger sphere reaches it as the solid one strikes: both in one step,
  // the solid contact first.
  EXPECT_THAT(heard("hull"), ElementsAre("hit ball", "enter ball", "stay ball x15"));
  EXPECT_NEAR(shot.transform().position().x, 20.0f - 0.22f, 0.005f) << "stopped at the hull's face";
  EXPECT_NEAR(shot.getComponent<Rigidbody>()->getVelocity().x, 0.0f, 1e-4f);
}

// The world writes a flying ball's place into its transform: under a turned and moved
// parent that is a local position worked out from the world one, at the root it is the
// world position itself. Both must trace the same path.
TEST_F(ProjectileTest, ABallUnderAParentFliesTheSamePathAsOneAtTheRoot) {
  SceneObject& free = cannonball("free", {0, 5, 0}, {12, 9, 3}, true);
  SceneObject& folder = scene().createObject("folder");
  folder.transform().setPosition({3, 2, -4});
  folder.transform().setRotation(Quaternion::euler({0, 90, 0}));
  SceneObject& held = scene().createObject("held", &folder);
  held.transform().setPosition({0, 5, 40});
  held.addComponent<SphereCollider>().radius = 0.22f;
  auto& body = held.addComponent<Rigidbody>();
  body.useGravity = true;
  body.velocity = {12, 9, 3};
  body.meetsDynamic = false;
  frames(40);
  Vector3 apart = held.transform().position() - free.transform().position();
  EXPECT_NEAR(apart.x, 0.0f, 1e-3f);
  EXPECT_NEAR(apart.y, 0.0f, 1e-3f);
  EXPECT_NEAR(apart.z, 40.0f, 1e-3f);
  EXPECT_GT(free.transform().position().x, 5.0f) << "it flew";
}

TEST_F(ProjectileTest, PassesThroughOtherDynamicBodiesAndWhatRidesOnThem) {
  cannonball("east", {-5, 0, 0}, {20, 0, 0});
  cannonball("west", {5, 0, 0}, {-20, 0, 0});
  SceneObject& crate = ball("crate", {0, 0, 3}, 1.0f, {0, 0, -10});  // a dynamic body Bullet moves
  box("rider", {0, 0, 3}, {3, 3, 3}, true, &crate);
  frames(30);
  EXPECT_THAT(heard("east"), IsEmpty());
  EXPECT_THAT(heard("west"), IsEmpty());
  EXPECT_THAT(heard("rider"), IsEmpty());
}

TEST_F(ProjectileTest, SlidesAlongTheSurfaceItLandsOn) {
  box("sea", {0, -1, 0}, {200, 2, 200});
  SceneObject& shot = cannonball("ball", {0, 1, 0}, {10, -5, 0}, true);
  frames(50);  // one second
  Vector3 at = shot.transform().position();
  EXPECT_NEAR(at.y, 0.22f, 0.005f);
  EXPECT_NEAR(at.x, 10.0f, 0.25f) << "no friction: it keeps its speed along the sea";
  // The trigger sphere reaches the sea a step before the solid one lands.
  EXPECT_THAT(heard("ball"), ElementsAre("enter sea", "stay sea", "hit sea", "stay sea x44"));
}

TEST_F(ProjectileTest, RaysMeetProjectilesTriggerPartFirst) {
  SceneObject& shot = cannonball("ball", {0, 0, 10}, {0, 0, 0});
  frames(1);
  std::optional<RaycastHit> hit = world.raycast({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &shot);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  hit = world.raycast({0, 0, 0}, {0, 0, 1}, 50, PhysicsWorld::Triggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.78f, 1e-3f);
  shot.transform().setPosition({0, 0, 20});  // moved by code: rays see it at once
  hit = world.raycast({0, 0, 0}, {0, 0, 1}, 50, PhysicsWorld::Triggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 19.78f, 1e-3f);
}

TEST_F(ProjectileTest, ABallSphereOnAMeshFallsLikeAnyOther) {
  // Only a sphere without mesh parts flies by itself; with a mesh part it stays a Bullet body.
  SceneObject& shot = cannonball("ball", {0, 5, 0}, {0, 0, 0}, true);
  frames(2);
  EXPECT_EQ(world.projectileCount(), 1u);
  auto& odd = shot.addComponent<CapsuleCollider>();
  odd.radius = 0.1f;
  frames(1);
  EXPECT_EQ(world.projectileCount(), 1u) << "a capsule part rides along";
}

// A ball keeps what its search of the world found for a few steps. Whatever comes into its
// way after it looked must still stop it: a hull sailing in fast, one put there by code, a
// hull built there, at any step before the ball reaches it. The ball flies +x at 40 a
// second (0.8 a step); the hull's face is at x 6, which it strikes in its eighth step.
struct Blocker {
  const char* name;
  std::function<void(SceneObject& hull, int step, int arrival)> atStep;  // called before each step
};

void PrintTo(const Blocker& blocker, std::ostream* out) { *out << blocker.name; }

void buildHull(SceneObject& hull) { hull.addComponent<BoxCollider>().size = {2, 4, 4}; }

class BlockerTest : public PhysicsFixture, public ::testing::WithParamInterface<std::tuple<Blocker, int>> {};

TEST_P(BlockerTest, AHullComingIntoABallsWayAfterItLookedStopsIt) {
  auto [blocker, arrival] = GetParam();
  SceneObject& hull = scene().createObject("hull");
  hull.transform().setPosition({7, 0, 40});  // far off the way at first
  hull.addComponent<ContactRecorder>();
  makeKinematic(hull);
  SceneObject& shot = ball("ball", {0, 0, 0}, 0.22f, {40, 0, 0});
  shot.getComponent<Rigidbody>()->meetsDynamic = false;
  frames(1);
  ASSERT_EQ(world.projectileCount(), 1u);
  for (int step = 1; step < 20; ++step) {
    blocker.atStep(hull, step, arrival);
    frames(1);
  }
  EXPECT_THAT(heard("hull"), ElementsAre("hit ball"));
  EXPECT_NEAR(shot.transform().position().x, 6.0f - 0.22f, 0.005f) << "stopped at the hull's face";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BlockerTest,
    ::testing::Combine(::testing::Values(
                           // In from z 40, at 2,000 a second, lying still across the way from `arrival` on.
                           Blocker{"SailsIn",
                                   [](SceneObject& hull, int step, int arrival) {
                                     if (step == 1) buildHull(hull);
                                     float off = 40.0f * static_cast<float>(std::max(0, arrival - step));
                                     hull.transform().setPosition({7, 0, std::min(40.0f, off)});
                                   }},
                           Blocker{"PutThereByCode",
                                   [](SceneObject& hull, int step, int arrival) {
                                     if (step == 1) buildHull(hull);
                                     if (step == arrival) hull.transform().setPosition({7, 0, 0});
                                   }},
                           Blocker{"BuiltThere",
                                   [](SceneObject& hull, int step, int arrival) {
                                     if (step == arrival) {
                                       hull.transform().setPosition({7, 0, 0});
                                       buildHull(hull);
                                     }
                                   }}),
                       ::testing::Range(2, 8)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "AtStep" + std::to_string(std::get<1>(info.param));
    });

// Bodies follow whatever changes their world pose: their own transform, an ancestor's,
// a new parent.
struct Follow {
  const char* name;
  std::function<void(SceneObject& fleet, SceneObject& ship, SceneObject& elsewhere)> change;
};

void PrintTo(const Follow& follow, std::ostream* out) { *out << follow.name; }

class FollowTest : public PhysicsFixture, public ::testing::WithParamInterface<Follow> {};

TEST_P(FollowTest, ASensorTwoLevelsDownMovesWithEveryChangeAbove) {
  SceneObject& fleet = scene().createObject("fleet");
  SceneObject& ship = scene().createObject("ship", &fleet);
  makeKinematic(ship);
  box("sensor", {0, 0, 0}, {1, 1, 1}, true, &ship);
  SceneObject& elsewhere = scene().createObject("elsewhere");
  elsewhere.transform().setPosition({30, 0, 0});
  box("buoy", {30, 0, 0}, {1, 1, 1});
  frames(2);
  EXPECT_THAT(contactLog(), IsEmpty());
  GetParam().change(fleet, ship, elsewhere);
  frames(1);
  EXPECT_THAT(heard("sensor"), ElementsAre("enter buoy"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FollowTest,
    ::testing::Values(Follow{"GrandparentMoved", [](auto& fleet, auto&, auto&) { fleet.transform().setPosition({30, 0, 0}); }},
                      Follow{"GrandparentTurned",
                             [](auto& fleet, auto& ship, auto&) {
                               ship.transform().setLocalPosition({0, 0, 30});
                               fleet.transform().setEulerAngles({0, 90, 0});
                             }},
                      Follow{"ShipMovedUnderAnotherParent",
                             [](auto&, auto& ship, auto& elsewhere) { ship.setParent(&elsewhere, false); }},
                      Follow{"GrandparentScaled",
                             [](auto& fleet, auto& ship, auto&) {
                               ship.transform().setLocalPosition({10, 0, 0});
                               fleet.transform().setLocalScale({3, 3, 3});
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bs::test
