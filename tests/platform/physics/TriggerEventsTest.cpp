#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Removes its object from its frame call once armed, so the object is destroyed in the
// same frame, before any later physics step could report the end of its overlaps.
class RemoveInFrame : public Component {
 public:
  bool armed = false;
  void onFrame() override {
    if (armed) scene().remove(object());
  }
};

// A static trigger zone and a kinematic ship moved by the test.
class TriggerEventsTest : public PhysicsFixture {
 protected:
  TriggerEventsTest() : zone(box("zone", Vector3::zero(), {4, 4, 4}, true)), ship(box("ship", {-10, 0, 0}, {1, 1, 1})) {
    makeKinematic(ship);
    zone.addComponent<RemoveInFrame>();
    ship.addComponent<RemoveInFrame>();
  }
  void place(SceneObject& object, float x) { object.transform().setPosition({x, 0, 0}); }

  SceneObject& zone;
  SceneObject& ship;
};

TEST_F(TriggerEventsTest, MovingInStayingAndMovingOutReportEnterStayEachStepAndExit) {
  frames(3);
  place(ship, 0.0f);
  frames(5);
  place(ship, 10.0f);
  frames(3);
  EXPECT_THAT(heard("zone"), ElementsAre("enter ship", "stay ship x4", "exit ship"));
  EXPECT_THAT(heard("ship"), ElementsAre("enter zone", "stay zone x4", "exit zone"));
}

TEST_F(TriggerEventsTest, ASensorThatSkipsTriggersHearsOnlySolidBodies) {
  // The kinematic ship carries a sensor, a child trigger; a second zone and a rock lie where it goes.
  SceneObject& sensor = box("sensor", {-10, 0, 0}, {2, 2, 2}, true, &ship);  // around the hull
  box("rock", {20, 0, 0}, {1, 1, 1});
  for (bool skips : {false, true}) {
    sensor.getComponent<Collider>()->meetsTriggers = !skips;
    contactLog().clear();
    place(ship, 0.0f);  // into the zone (a trigger)
    frames(2);
    place(ship, 20.0f);  // onto the rock (solid)
    frames(2);
    place(ship, -10.0f);
    frames(2);
    if (skips) {
      EXPECT_THAT(heard("sensor"), ElementsAre("enter rock", "stay rock", "exit rock"));
      EXPECT_THAT(heard("zone"), ElementsAre("enter ship", "stay ship", "exit ship")) << "the ship's hull still counts";
    } else {
      EXPECT_THAT(heard("sensor"), ElementsAre("enter zone", "stay zone", "exit zone", "enter rock", "stay rock",
                                               "exit rock"));
    }
  }
}

TEST_F(TriggerEventsTest, NothingIsReportedWhileTimeIsStopped) {
  engine.setTimeScale(0.0f);
  place(ship, 0.0f);
  frames(10);
  EXPECT_THAT(contactLog(), IsEmpty());
  engine.setTimeScale(1.0f);
  frames(2);
  EXPECT_THAT(heard("zone"), ElementsAre("enter ship", "stay ship"));
}

TEST_F(TriggerEventsTest, ReactivatedInsideEntersAgain) {
  place(ship, 0.0f);
  frames(2);
  ship.setActive(false);
  frames(2);
  ship.setActive(true);
  frames(2);
  EXPECT_THAT(heard("zone"), ElementsAre("enter ship", "stay ship", "exit ship", "enter ship", "stay ship"));
}

struct OverlapEnd {
  const char* name;
  std::function<void(SceneObject& zone, SceneObject& ship)> end;
  std::vector<std::string> zoneHears;
  std::vector<std::string> shipHears;
};

void PrintTo(const OverlapEnd& overlapEnd, std::ostream* out) { *out << overlapEnd.name; }

class OverlapEndTest : public TriggerEventsTest, public ::testing::WithParamInterface<OverlapEnd> {};

TEST_P(OverlapEndTest, TheOtherSideHearsTheExitOnce) {
  place(ship, 0.0f);
  frames(2);
  GetParam().end(zone, ship);
  frames(3);
  EXPECT_THAT(heard("zone"), ElementsAreArray(GetParam().zoneHears));
  EXPECT_THAT(heard("ship"), ElementsAreArray(GetParam().shipHears));
}

INSTANTIATE_TEST_SUITE_P(
    RemovalAndDeactivation, OverlapEndTest,
    ::testing::Values(
        OverlapEnd{"ShipRemovedBetweenFrames", [](auto&, auto& ship) { ship.scene().remove(ship); },
                   {"enter ship", "stay ship", "exit ship"}, {"enter zone", "stay zone"}},
        // The frame's fixed step comes before its frame calls: one more stay, then the exit.
        OverlapEnd{"ShipRemovedInAFrameCall",
                   [](auto&, auto& ship) { ship.template getComponent<RemoveInFrame>()->armed = true; },
                   {"enter ship", "stay ship x2", "exit ship"}, {"enter zone", "stay zone x2"}},
        OverlapEnd{"ShipDeactivated", [](auto&, auto& ship) { ship.setActive(false); },
                   {"enter ship", "stay ship", "exit ship"}, {"enter zone", "stay zone"}},
        OverlapEnd{"ZoneDeactivated", [](auto& zone, auto&) { zone.setActive(false); },
                   {"enter ship", "stay ship"}, {"enter zone", "stay zone", "exit zone"}},
        OverlapEnd{"ZoneRemovedInAFrameCall",
                   [](auto& zone, auto&) { zone.template getComponent<RemoveInFrame>()->armed = true; },
                   {"enter ship", "stay ship x2"}, {"enter zone", "stay zone x2", "exit zone"}}),
    [](const ::testing::TestParamInfo<OverlapEnd>& info) { return std::string(info.param.name); });

TEST_F(TriggerEventsTest, ABallSpawnedInsideATriggerEntersOnce) {
  SceneObject& prototype = engine.templates().define("Ball");
  prototype.addComponent<SphereCollider>().radius = 0.2f;
  prototype.addComponent<Rigidbody>().useGravity = false;
  prototype.addComponent<ContactRecorder>();
  frames(1);
  scene().spawn(prototype, {0.5f, 0, 0}, Quaternion::identity());
  frames(4);
  EXPECT_THAT(heard("zone"), ElementsAre("enter Ball", "stay Ball x3"));
  EXPECT_THAT(heard("Ball"), ElementsAre("enter zone", "stay zone x3"));
}

// Sinks whatever enters, the way a pickup removes itself: handlers may remove and spawn.
class Sinker : public Component {
 public:
  void onTriggerEnter(SceneObject& other) override {
    scene().remove(other);
    SceneObject& splash = scene().createObject("splash");
    splash.transform().setPosition(other.transform().position());
    splash.addComponent<SphereCollider>().radius = 0.1f;
  }
};

TEST_F(TriggerEventsTest, HandlersMayRemoveTheOtherObjectAndAddBodies) {
  zone.addComponent<Sinker>();
  place(ship, 0.0f);
  frames(3);
  EXPECT_TRUE(scene().findPath("/ship") == nullptr);
  EXPECT_NE(scene().findPath("/splash"), nullptr);
  // Removed inside the handler, the ship's own copy of the enter is dropped by the scene.
  EXPECT_THAT(heard("zone"), ElementsAre("enter ship", "exit ship"));
  EXPECT_THAT(heard("ship"), IsEmpty());
  EXPECT_EQ(world.bodyCount(), 2u);  // the zone and the splash
}


// A kinematic hull (4 x 2.2 x 13) sailing out of a broadside sensor, a capsule along x of
// radius 5 whose cap centres are 12 either side of the origin. Its distance to the capsule
// is known along each path, so every step can be checked: inside or touching, the sensor
// hears the hull; apart, it does not.
struct SensorExit {
  const char* name;
  Vector3 start;
  Vector3 perStep;
  float (*gap)(Vector3 hull);  // distance from the hull to the capsule, negative inside
};

void PrintTo(const SensorExit& path, std::ostream* out) { *out << path.name; }

class SensorExitTest : public PhysicsFixture, public ::testing::WithParamInterface<SensorExit> {};

TEST_P(SensorExitTest, TheSensorHearsTheHullExactlyWhileTheyTouch) {
  const SensorExit& path = GetParam();
  SceneObject& sensor = scene().createObject("sensor");
  auto& capsule = sensor.addComponent<CapsuleCollider>();
  capsule.radius = 5.0f;
  capsule.height = 34.0f;
  capsule.direction = CapsuleCollider::Axis::X;
  capsule.isTrigger = true;
  capsule.meetsTriggers = false;
  makeKinematic(sensor);
  sensor.addComponent<ContactRecorder>();
  SceneObject& hull = box("hull", path.start, {4, 2.2f, 13});
  makeKinematic(hull);
  constexpr float kTouch = 0.01f;  // closer than this counts as touching
  int wrong = 0;
  int heardSteps = 0;
  for (int step = 0; step < 700; ++step) {
    hull.transform().translate(path.perStep, Space::World);
    std::size_t before = contactLog().size();
    frames(1);
    bool heard = false;
    for (std::size_t i = before; i < contactLog().size(); ++i) {
      heard = heard || contactLog()[i] == "sensor: enter hull" || contactLog()[i] == "sensor: stay hull";
    }
    float gap = path.gap(hull.transform().position());
    if (std::fabs(gap - kTouch) < 0.005f) continue;  // too close to the line to call
    heardSteps += heard ? 1 : 0;
    if (heard != (gap <= kTouch)) {
      ++wrong;
      ADD_FAILURE() << "step " << step << ": gap " << gap << (heard ? " but heard" : " but not heard");
    }
  }
  EXPECT_GT(heardSteps, 50) << "the path starts inside the sensor";
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(heard("sensor").back(), "exit hull");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SensorExitTest,
    ::testing::Values(
        // Out through the end cap, along the axis: the nearest face is x + 2 from the cap at -12.
        SensorExit{"AlongTheAxisThroughTheEndCap", {16, 0, 0}, {-0.06f, 0, 0},
                   [](Vector3 p) { return -12.0f - (p.x + 2.0f) - 5.0f; }},
        SensorExit{"SidewaysOutOfTheSide", {0, 0, 0}, {0, 0, 0.06f}, [](Vector3 p) { return p.z - 6.5f - 5.0f; }},
        SensorExit{"UpwardOutOfTheTop", {0, 0, 0}, {0, 0.05f, 0}, [](Vector3 p) { return p.y - 1.1f - 5.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace bs::test
