/*
 * Checks how bodies meet, pass through and move by building small scenes and running them for a
 * counted number of fixed 0.02-second steps. The fixture's box and ball helpers attach a recorder
 * to what they build. A test moves objects through their transforms or velocities, calls frames,
 * then compares the contact log or final positions with figures worked out beforehand. Repeats of
 * a line come back folded with a count, so a collision reported twice in a row fails a match on a
 * single "hit".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CollisionTest : public PhysicsFixture {};

struct FastBall {
  const char* name;
  float wallThickness;
  bool continuous;
  bool stopped;  // else it flies through unnoticed
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of its type.
void PrintTo(const FastBall& c, std::ostream* out) { *out << c.name; }

class FastBallTest : public PhysicsFixture, public ::testing::WithParamInterface<FastBall> {};

// A 0.4-unit ball at 40 units per second moves 0.8 units a step, more than a thin wall.
TEST_P(FastBallTest, ABallAtFortyUnitsPerSecondHitsAThinWall) {
  const FastBall& c = GetParam();
  box("wall", {0, 0, 0}, {10, 10, c.wallThickness});
  SceneObject& shot = ball("ball", {0, 0, -10}, 0.2f, {0, 0, 40});
  shot.getComponent<Rigidbody>()->continuousCollision = c.continuous;
  frames(40);
  if (c.stopped) {
    // The ball starts on the negative side, so a z below 0 means it never got past the wall's
    // middle.
    EXPECT_LT(shot.transform().position().z, 0.0f);
    EXPECT_THAT(heard("ball"), ElementsAre("hit wall"));
    EXPECT_THAT(heard("wall"), ElementsAre("hit ball"));
  } else {
    EXPECT_GT(shot.transform().position().z, 10.0f);
    EXPECT_THAT(contactLog(), IsEmpty());
  }
}

// The last case depends on where the steps fall. Contact with the 0.1 board needs the ball's
// centre within 0.05 + 0.2 = 0.25 of z 0, but step 12 leaves it at -0.4 and step 13 at 0.4.
// Changing the start, speed or step length could make it land inside.
INSTANTIATE_TEST_SUITE_P(Walls, FastBallTest,
                         ::testing::Values(FastBall{"HullOneUnitThick", 1.0f, true, true},
                                           FastBall{"BoardTenthOfAUnit", 0.1f, true, true},
                                           FastBall{"BoardWithoutSweeping", 0.1f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionTest, AKinematicShipMovedIntoStaticLandReportsOneCollisionEach) {
  box("rock", {0, 0, 0}, {2, 2, 2});
  SceneObject& ship = box("ship", {-5, 0, 0}, {1, 1, 1});
  makeKinematic(ship);
  // The ship needs 14 moves to bring its bow from x -4.5 to the rock's face at -1, and the
  // remaining six push it deeper, so a hit repeated while overlapping would show.
  for (int i = 0; i < 20; ++i) {
    ship.transform().translate({0.25f, 0, 0}, Space::World);
    frames(1);
  }
  EXPECT_THAT(heard("ship"), ElementsAre("hit rock"));
  EXPECT_THAT(heard("rock"), ElementsAre("hit ship"));
}

// Notes the tag of whatever its object touches, as game code tells land from ships.
class TagRecorder : public Component {
 public:
  std::vector<std::string> tags;
  void onTriggerEnter(SceneObject& other) override { tags.push_back("enter " + other.tag()); }
  void onCollisionEnter(SceneObject& other) override { tags.push_back("hit " + other.tag()); }
};

struct Land {
  const char* name;
  std::function<void(SceneObject& land)> build;  // land is at the origin, tagged "Grund"
  // First word of the line TagRecorder is to note: "hit" for solid land, "enter" for a trigger.
  const char* shipHears;
};

void PrintTo(const Land& land, std::ostream* out) { *out << land.name; }

class ShipAgroundTest : public PhysicsFixture, public ::testing::WithParamInterface<Land> {};

// The hull's keel is at y -0.5; both kinds of land reach above it near x 0.
TEST_P(ShipAgroundTest, AKinematicShipSailingOntoStaticLandHearsItOnceWithItsTag) {
  engine.addTag("Grund");
  SceneObject& land = scene().createObject("land");
  land.setTag("Grund");
  GetParam().build(land);
  SceneObject& ship = box("ship", {-6, 0, 0}, {1, 1, 1});
  makeKinematic(ship);
  // Refers to the list inside the component, so it is valid only while the ship keeps that
  // component.
  auto& tags = ship.addComponent<TagRecorder>().tags;
  // Ends with the hull centred on x 0. Its leading lower edge meets the beach at x -0.5 in step
  // 20, and its bow reaches the shoal's side at x -2 in step 14.
  for (int i = 0; i < 24; ++i) {
    ship.transform().translate({0.25f, 0, 0}, Space::World);
    frames(1);
  }
  EXPECT_THAT(tags, ElementsAre(std::string(GetParam().shipHears) + " Grund"));
}

INSTANTIATE_TEST_SUITE_P(
    Land, ShipAgroundTest,
    ::testing::Values(
        // A beach rising from y -2 at x -2 to y 2 at x 2, as island meshes are made.
        Land{"MeshBeach",
             [](SceneObject& land) {
               auto& mesh = land.addComponent<MeshCollider>();
               mesh.vertices = {{-2, -2, -5}, {-2, -2, 5}, {2, 2, 5}, {2, 2, -5}};
               // Both triangles share the diagonal through the origin, where the hull ends up, so
               // touching a second triangle of the same mesh must not count as another hit.
               mesh.triangles = {0, 1, 2, 0, 2, 3};
             },
             "hit"},
        Land{"ShoalTrigger",
             [](SceneObject& land) {
               auto& shoal = land.addComponent<BoxCollider>();
               shoal.size = {4, 1, 4};
               // Half the height above the centre puts the top at y -0.3, so the hull, down to
               // -0.5, overlaps it by 0.2.
               shoal.center = {0, -0.8f, 0};  // its top is 0.3 above the keel
               shoal.isTrigger = true;
             },
             "enter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionTest, TwoKinematicShipsRammingReportACollision) {
  SceneObject& a = box("a", {-3, 0, 0}, {1, 1, 1});
  SceneObject& b = box("b", {3, 0, 0}, {1, 1, 1});
  makeKinematic(a);
  makeKinematic(b);
  // The centres close by 0.5 a step from 6 apart, so the unit boxes touch at step 10 and coincide
  // at step 12.
  for (int i = 0; i < 12; ++i) {
    a.transform().translate({0.25f, 0, 0}, Space::World);
    b.transform().translate({-0.25f, 0, 0}, Space::World);
    frames(1);
  }
  EXPECT_THAT(heard("a"), ElementsAre("hit b"));
}

TEST_F(CollisionTest, StaticBodiesNeverMeetEachOther) {
  box("rock", {0, 0, 0}, {2, 2, 2});
  // Overlaps the rock from the start and is a trigger, so only the rule that static bodies are not
  // paired keeps the log empty.
  box("shoal", {0.5f, 0, 0}, {2, 2, 2}, true);
  frames(3);
  EXPECT_THAT(contactLog(), IsEmpty());
}

TEST_F(CollisionTest, BallsThatDoNotMeetDynamicBodiesPassEachOtherButStillHitAWall) {
  // Two lanes far apart: in the first the eastbound ball meets dynamic bodies, in the second not.
  for (bool meets : {true, false}) {
    float z = meets ? 0.0f : 50.0f;
    std::string lane = meets ? "1" : "2";
    SceneObject& east = ball("east" + lane, {-5, 0, z}, 0.2f, {20, 0, 0});
    ball("west" + lane, {5, 0, z}, 0.2f, {-20, 0, 0});
    // Only the eastbound ball's flag is cleared in the second lane: one side opting out is enough
    // for neither to hear the other.
    east.getComponent<Rigidbody>()->meetsDynamic = meets;
    box("wall" + lane, {12, 0, z}, {1, 10, 10});
  }
  // At 0.4 a step the balls meet after 12 steps, and the second lane's eastbound ball needs 41 to
  // reach the wall.
  frames(80);
  EXPECT_THAT(heard("east1"), ElementsAre("hit west1"));
  EXPECT_THAT(heard("east2"), ElementsAre("hit wall2")) << "passed the other ball, stopped at the wall";
  EXPECT_THAT(heard("west2"), IsEmpty());
}

TEST_F(CollisionTest, CollidersOfOneRigidbodyIgnoreEachOtherButMeetOthers) {
  SceneObject& ship = box("ship", {0, 0, 0}, {2, 1, 4});
  makeKinematic(ship);
  // With no Rigidbody of its own, the child's collider belongs to the ship's. It spans x 0.5 to
  // 2.5 and the hull ends at 1, so they overlap.
  SceneObject& sensor = box("sensor", {1.5f, 0, 0}, {2, 1, 4}, true, &ship);
  (void)sensor;
  frames(2);
  EXPECT_THAT(contactLog(), IsEmpty()) << "the hull sits inside its own side sensor";
  // Its near face is at x 2.5, exactly where the sensor ends: touching already counts as contact.
  box("rock", {3, 0, 0}, {1, 1, 1});
  frames(2);
  EXPECT_THAT(heard("sensor"), ElementsAre("enter rock", "stay rock"));
  // Contacts go to the object holding the collider, not up to the one holding the Rigidbody.
  EXPECT_THAT(heard("ship"), IsEmpty());
}

TEST_F(CollisionTest, ChildSensorsFollowTheirShip) {
  SceneObject& ship = scene().createObject("ship");
  makeKinematic(ship);
  box("sensor", {0, 0, 3}, {1, 1, 1}, true, &ship);
  box("buoy", {10, 0, 3}, {1, 1, 1});
  frames(2);
  EXPECT_THAT(contactLog(), IsEmpty());
  // The sensor keeps its offset of 3 along z and so lands exactly on the buoy, which must be heard
  // in the very next step.
  ship.transform().setPosition({10, 0, 0});
  frames(1);
  EXPECT_THAT(heard("sensor"), ElementsAre("enter buoy"));
}

struct Fall {
  const char* name;
  Vector3 gravity;
  bool useGravity;
  Vector3 expected;  // position after 51 steps from the origin at 10 units/s along z
};

void PrintTo(const Fall& c, std::ostream* out) { *out << c.name; }

class FallTest : public PhysicsFixture, public ::testing::WithParamInterface<Fall> {};

TEST_P(FallTest, DynamicBodiesFlyUnderTheWorldsGravityAndMoveTheirObject) {
  world.setGravity(GetParam().gravity);
  SceneObject& shot = ball("ball", Vector3::zero(), 0.1f, {0, 0, 10}, GetParam().useGravity);
  frames(51);  // the body is built and moved in the first step already
  Vector3 at = shot.transform().position();
  // Bullet's semi-implicit Euler: after n steps the drop is g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(at.x, GetParam().expected.x, 1e-3f);
  EXPECT_NEAR(at.y, GetParam().expected.y, 1e-3f);
  EXPECT_NEAR(at.z, GetParam().expected.z, 1e-3f);
  Vector3 velocity = shot.getComponent<Rigidbody>()->getVelocity();
  EXPECT_NEAR(velocity.z, 10.0f, 1e-3f);
}

// 51 steps last 1.02 seconds, giving 10.2 along z. The drop factor is 0.0004 * 51 * 52 / 2 =
// 0.5304, so gravity 9.81 gives 5.20322 and 2 gives 1.0608.
INSTANTIATE_TEST_SUITE_P(Gravity, FallTest,
                         ::testing::Values(Fall{"Default", {0, -9.81f, 0}, true, {0, -5.20322f, 10.2f}},
                                           Fall{"Settable", {0, -2, 0}, true, {0, -1.0608f, 10.2f}},
                                           Fall{"Switched off", {0, -9.81f, 0}, false, {0, 0, 10.2f}}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest does not allow spaces in parameter names, so "Switched
                           // off" becomes "Switchedoff".
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(CollisionTest, AGravityThatIsNotFiniteIsRefusedAndTheOldOneKept) {
  world.setGravity({0, -2, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Vector3 bad : {Vector3{0, nan, 0}, Vector3{std::numeric_limits<float>::infinity(), 0, 0}}) {
    EXPECT_THROW(world.setGravity(bad), std::invalid_argument);
    // Comparing y also covers the infinite x, since that vector's y is 0 and a partly stored value
    // would replace the -2.
    EXPECT_EQ(world.gravity().y, -2.0f);
  }
}

TEST_F(CollisionTest, VelocitySetAfterSpawningIsTheLaunchVelocity) {
  SceneObject& prototype = engine.templates().define("Shot");
  prototype.addComponent<SphereCollider>().radius = 0.1f;
  prototype.addComponent<Rigidbody>().useGravity = false;
  frames(1);
  SceneObject& shot = scene().spawn(prototype, Vector3::zero(), Quaternion::identity());
  // No step has run since the spawn, so all 26 steps must use this speed: 26 * 0.02 = 0.52
  // seconds.
  shot.getComponent<Rigidbody>()->setVelocity({40, 0, 0});
  frames(26);
  EXPECT_NEAR(shot.transform().position().x, 40.0f * 0.52f, 1e-3f);
  shot.getComponent<Rigidbody>()->setVelocity(Vector3::zero());
  // The shot must hold its place, showing that a new velocity replaces the old one in mid-flight
  // too.
  frames(5);
  EXPECT_NEAR(shot.transform().position().x, 40.0f * 0.52f, 1e-3f);
}

TEST_F(CollisionTest, MovingADynamicObjectByCodeJumpsItsBody) {
  SceneObject& shot = ball("ball", Vector3::zero(), 0.1f, {0, 0, 1});
  frames(2);
  shot.transform().setPosition({50, 0, 0});
  frames(1);
  EXPECT_NEAR(shot.transform().position().x, 50.0f, 1e-4f);
  // The jump put z back to 0, so a positive z shows that the body kept its velocity and moved on
  // in the same step.
  EXPECT_GT(shot.transform().position().z, 0.0f);
}

}  // namespace
}  // namespace bs::test
