/*
 * Sails navigation agents over a small test sea and checks how they steer, wait, turn, stop, jump
 * and leave the crowd. A test lays out the sea and land, adds ships, gives them destinations and
 * then advances the engine with frames(); the agents' status, velocity and transform are read back
 * afterwards or between frames. Nothing moves until frames are run, so a change made in a test
 * shows up in the checks after the next frames() call, except for warp(), which places the object
 * at once. Loops that wait for arrival are capped, so a ship that never arrives fails a check
 * instead of hanging the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/navigation/NavigationFixture.h"

namespace bs::test {
namespace {

using Status = NavigationAgent::Status;

class AgentTest : public NavigationFixture {};

TEST_F(AgentTest, CrossesTheSeaAroundABarOfLandAndStopsWithinTheStoppingDistance) {
  sea();
  // Sizes are centred on the position, so the bar covers x -60 to 60 and z -5 to 5, right across
  // the straight course from z = -60 to z = 60.
  land("bar", {0, 0, 0}, {120, 4, 10});
  NavigationAgent& agent = ship("ship", {0, 0, -60});
  agent.stoppingDistance = 3.0f;
  Vector3 target{0, 0, 60};
  agent.setDestination(target);
  float closestToBarMiddle = 1e9f;
  int steps = 0;
  while (agent.status() != Status::Arrived && steps++ < 3000) {
    frames(1);
    Vector3 at = agent.transform().position();
    EXPECT_FALSE(std::fabs(at.x) < 60.0f && std::fabs(at.z) < 5.0f) << "sailed over land at " << at;
    // Counts just the frames in which the ship is level with the bar, where its distance from x =
    // 0 tells whether it is past an end.
    if (std::fabs(at.z) < 5.0f) closestToBarMiddle = std::min(closestToBarMiddle, std::fabs(at.x));
  }
  ASSERT_EQ(agent.status(), Status::Arrived) << agent.transform().position();
  // The stopping distance of 3 plus half a unit of slack, since the ship still has way on when it
  // starts to stop.
  EXPECT_LE(distanceOnSea(agent.transform().position(), target), 3.0f + 0.5f);
  EXPECT_GE(closestToBarMiddle, 60.0f) << "it went round an end of the bar";
  frames(50);
  EXPECT_LE(agent.velocity().length(), 0.01f) << "and stays stopped";
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 1e-6f);
}

// The two courses mirror each other and meet at the origin, so ships of equal speed would be there
// at the same moment if neither gave way.
TEST_F(AgentTest, TwoAgentsWithCrossingPathsBothArriveWithoutRunningIntoEachOther) {
  sea();
  NavigationAgent& a = ship("a", {-60, 0, -60});
  NavigationAgent& b = ship("b", {60, 0, -60});
  a.stoppingDistance = b.stoppingDistance = 2.0f;
  a.setDestination({60, 0, 60});
  b.setDestination({-60, 0, 60});
  float closest = 1e9f;
  int steps = 0;
  while ((a.status() != Status::Arrived || b.status() != Status::Arrived) && steps++ < 3000) {
    frames(1);
    // Sampled after each frame because the closest approach comes mid-voyage, long before the
    // final positions that are checked below.
    closest = std::min(closest, distanceOnSea(a.transform().position(), b.transform().position()));
  }
  EXPECT_EQ(a.status(), Status::Arrived);
  EXPECT_EQ(b.status(), Status::Arrived);
  EXPECT_LE(distanceOnSea(a.transform().position(), {60, 0, 60}), 2.5f);
  EXPECT_LE(distanceOnSea(b.transform().position(), {-60, 0, 60}), 2.5f);
  EXPECT_GE(closest, 3.0f) << "two ships of radius 2 kept clear of each other";
}

TEST_F(AgentTest, AnAgentToldToGoOntoLandStopsAtTheShore) {
  sea();
  land("island", {0, 0, 30}, {20, 4, 20});  // its near coast is at z = 20
  NavigationAgent& agent = ship("ship", {0, 0, -60});
  agent.setDestination({0, 0, 30});
  runUntilArrived({&agent}, 60.0f);
  ASSERT_EQ(agent.status(), Status::Arrived);
  Vector3 at = agent.transform().position();
  // The goal is the island's middle, equally far from all four coasts; this pins down that the
  // ship ends off the coast facing it, at z = 20 - 2 = 18.
  EXPECT_NEAR(at.z, 20.0f - 2.0f, 1.0f) << "one agent radius off the coast";
  EXPECT_NEAR(at.x, 0.0f, 1.0f);
  // The distance left is counted to the water the ship can reach, not to the point asked for,
  // which is still about 12 units further inland.
  EXPECT_LE(agent.remainingDistance(), NavigationWorld::kArrivalTolerance + 0.05f);
}

// Sets the destination every fixed step, as the game's ships do.
class Chaser : public Component {
 public:
  Vector3 target;
  // Repeating the same destination each step is what makes the log check below worth having: a
  // message per call would fill the log.
  void onFixedStep() override { getComponent<NavigationAgent>()->setDestination(target); }
};

TEST_F(AgentTest, AnUnreachableDestinationLeavesTheAgentWaitingWithOneLogLine) {
  sea();
  // A walled lake round (40, 40).
  land("north", {40, 0, 55}, {40, 4, 6});
  // The walls overlap at the corners: this one covers x 20 to 60 and z 22 to 28, the east one x 52
  // to 58 and z 20 to 60. That leaves a closed lake from 28 to 52 on both axes, so its middle is
  // water that no path from outside enters.
  land("south", {40, 0, 25}, {40, 4, 6});
  land("east", {55, 0, 40}, {6, 4, 40});
  land("west", {25, 0, 40}, {6, 4, 40});
  NavigationAgent& agent = ship("ship", {-60, 0, -60});
  agent.object().addComponent<Chaser>().target = {40, 0, 40};
  frames(200);
  EXPECT_EQ(agent.status(), Status::Unreachable);
  EXPECT_TRUE(std::isinf(agent.remainingDistance()));
  Vector3 waited = agent.transform().position();
  frames(100);
  EXPECT_LE(distanceOnSea(agent.transform().position(), waited), 0.5f) << "it waits instead of sailing on";
  int lines = 0;
  // The comparison adds 1 for each line that has the text and 0 for the others.
  for (const Log::Line& line : engine.log().lines()) lines += line.text.find("no water path") != std::string::npos;
  EXPECT_EQ(lines, 1) << engine.log().text();
  EXPECT_EQ(engine.log().errorCount(), 0u);

  agent.object().getComponent<Chaser>()->target = {-60, 0, 60};
  runUntilArrived({&agent}, 60.0f);
  EXPECT_EQ(agent.status(), Status::Arrived) << "a reachable destination sets it going again";
}

TEST_F(AgentTest, TurnsTowardItsVelocityAtTheAngularSpeedAndStaysLevel) {
  sea();
  NavigationAgent& agent = ship("ship", {0, 0, 0});
  agent.angularSpeed = 90.0f;
  // A half turn from the starting heading, which takes two seconds at 90 degrees a second, so many
  // frames turn at the full rate.
  agent.setDestination({0, 0, -80});  // straight astern
  float heading = agent.transform().eulerAngles().y;
  float largestTurn = 0.0f;
  for (int i = 0; i < 200; ++i) {
    frames(1);
    float now = agent.transform().eulerAngles().y;
    // deltaAngle measures the short way round, so a step across the 360 degree wrap counts as a
    // small turn and not as nearly a full circle.
    largestTurn = std::max(largestTurn, std::fabs(deltaAngle(heading, now)));
    heading = now;
    Vector3 euler = agent.transform().eulerAngles();
    ASSERT_EQ(euler.x, 0.0f);
    ASSERT_EQ(euler.z, 0.0f);
  }
  EXPECT_LE(largestTurn, 90.0f * kStep + 1e-3f);
  // The lower bound matters as much as the upper: a ship turning well below its angular speed
  // would pass the first check alone.
  EXPECT_GT(largestTurn, 90.0f * kStep * 0.9f);
  EXPECT_NEAR(std::fabs(deltaAngle(heading, 180.0f)), 0.0f, 2.0f) << "it ends up heading along its course";
}

TEST_F(AgentTest, StoppingHaltsTheAgentAndResumingSetsItGoing) {
  sea();
  NavigationAgent& agent = ship("ship", {0, 0, -60});
  agent.setDestination({0, 0, 60});
  frames(100);
  agent.isStopped = true;
  frames(100);
  EXPECT_EQ(agent.status(), Status::Idle);
  EXPECT_LE(agent.velocity().length(), 0.01f);
  // Taken after the ship has had 100 frames to lose its way, so the position can be compared
  // exactly 20 frames later.
  Vector3 halted = agent.transform().position();
  frames(20);
  EXPECT_EQ(agent.transform().position(), halted);
  // No new destination is given: the one set before the halt must survive it.
  agent.isStopped = false;
  runUntilArrived({&agent}, 60.0f);
  EXPECT_EQ(agent.status(), Status::Arrived);
}

TEST_F(AgentTest, ParametersChangedInPlayTakeEffect) {
  sea();
  NavigationAgent& agent = ship("ship", {0, 0, -60}, 2.0f);
  agent.setDestination({0, 0, 60});
  frames(100);
  EXPECT_NEAR(agent.velocity().length(), 2.0f, 0.01f);
  // Written straight to the field with no new destination, so the agent has to pick it up while
  // under way.
  agent.speed = 6.0f;
  frames(50);
  EXPECT_NEAR(agent.velocity().length(), 6.0f, 0.01f);
}

// Crowd settings out of their declared range are refused whole, naming the setting, and the
// crowd keeps steering with the settings it had: none is quietly clamped into range.
TEST_F(AgentTest, CrowdSettingsOutOfRangeAreRefusedAndChangeNothing) {
  sea();
  struct Case {
    void (*spoil)(CrowdSettings&);
    const char* message;
  };
  // Each entry spoils one field of otherwise valid settings, so the refusal can come from that
  // field alone. NaN needs its own case because it compares false with any bound, and a plain
  // "below minimum or above maximum" test would let it through.
  const Case cases[] = {
      {[](CrowdSettings& s) { s.avoidanceDivisions = 0; },
       "crowd setting avoidanceDivisions: 0 is out of range: expected 1 to 32 count"},
      {[](CrowdSettings& s) { s.avoidanceRings = 9; }, "crowd setting avoidanceRings: 9 is out of range"},
      {[](CrowdSettings& s) { s.avoidanceDepth = 6; }, "crowd setting avoidanceDepth: 6 is out of range"},
      {[](CrowdSettings& s) { s.avoidanceHorizon = 0.0f; },
       "crowd setting avoidanceHorizon: 0 is out of range: expected above 0 s"},
      {[](CrowdSettings& s) { s.separationWeight = 25.0f; }, "crowd setting separationWeight: 25 is out of range"},
      {[](CrowdSettings& s) { s.queryRadii = std::numeric_limits<float>::quiet_NaN(); }, "crowd setting queryRadii:"},
      {[](CrowdSettings& s) { s.pathOptimizationRadii = std::numeric_limits<float>::infinity(); },
       "crowd setting pathOptimizationRadii:"},
  };
  CrowdSettings before = CrowdSettings::detourDefaults();
  navigation.setCrowdSettings(before);
  for (const Case& c : cases) {
    CrowdSettings spoiled = before;
    c.spoil(spoiled);
    try {
      navigation.setCrowdSettings(spoiled);
      // Reached just when the call did not throw; it records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << c.message << ": taken";
    } catch (const std::invalid_argument& refused) {
      EXPECT_THAT(refused.what(), ::testing::HasSubstr(c.message));
    }
    EXPECT_EQ(navigation.crowdSettings().avoidanceDivisions, before.avoidanceDivisions) << c.message;
    EXPECT_EQ(navigation.crowdSettings().queryRadii, before.queryRadii) << c.message;
  }
  EXPECT_EQ(CrowdSettings().refusal(), "") << "the defaults are within range";
}

TEST_F(AgentTest, PlacingTheObjectWarpsItsAgentWithoutSailing) {
  sea();
  land("island", {0, 0, 30}, {20, 4, 20});
  NavigationAgent& agent = ship("ship", {0, 0, -60});
  frames(2);
  EXPECT_TRUE(agent.warp({50, 3, 50}));
  EXPECT_EQ(agent.transform().position(), (Vector3{50, 3, 50})) << "the height is the caller's";
  frames(1);
  // The frame after the jump must not pull the ship back to where the crowd last had it.
  EXPECT_NEAR(agent.transform().position().x, 50.0f, 1e-3f);
  // Onto land: it is put on the nearest water instead.
  EXPECT_TRUE(agent.warp({0, 0, 30}));
  Vector3 ashore = agent.transform().position();
  EXPECT_FALSE(std::fabs(ashore.x) < 10.0f && std::fabs(ashore.z - 30.0f) < 10.0f) << ashore;
  // Moving the transform directly is taken as a jump too.
  agent.transform().setPosition({-70, 0, 70});
  agent.setDestination({-70, 0, 60});
  runUntilArrived({&agent}, 10.0f);
  EXPECT_EQ(agent.status(), Status::Arrived);
  EXPECT_LT(agent.transform().position().z, 70.0f);
  EXPECT_GT(agent.transform().position().z, 59.0f) << "it sailed from the new place, not from the old";
}

TEST_F(AgentTest, ASpawnedAgentOffTheWaterStartsFromTheNearestWater) {
  sea();
  land("island", {0, 0, 0}, {20, 4, 20});
  frames(2);
  NavigationAgent& agent = ship("wreck", {1, 0, 9});
  frames(2);
  Vector3 at = agent.transform().position();
  // The ship is put on the island 1 unit inside the coast at z = 10 but 9 inside the one at x =
  // 10, so the nearest water lies 2 units off the former, at z = 12.
  EXPECT_NEAR(at.z, 12.0f, 1.0f) << at;
}

TEST_F(AgentTest, NothingMovesWhileTimeIsStopped) {
  sea();
  NavigationAgent& agent = ship("ship", {0, 0, -60});
  agent.setDestination({0, 0, 60});
  // Gets the ship under way first, so that any speed left over would show as movement once time
  // stands still.
  frames(10);
  Vector3 at = agent.transform().position();
  engine.setTimeScale(0.0f);
  frames(100);
  EXPECT_EQ(agent.transform().position(), at);
}

TEST_F(AgentTest, RemovedAndHiddenAgentsLeaveTheCrowd) {
  sea();
  NavigationAgent& a = ship("a", {0, 0, -60});
  NavigationAgent& b = ship("b", {10, 0, -60});
  frames(3);
  EXPECT_EQ(navigation.crowdSize(), 2u);
  // Hiding and removing are two separate ways out of the crowd; the hidden ship can come back,
  // which is why the count ends at 1.
  a.object().setActive(false);
  scene().remove(b.object());
  frames(3);
  EXPECT_EQ(navigation.crowdSize(), 0u);
  a.object().setActive(true);
  frames(2);
  EXPECT_EQ(navigation.crowdSize(), 1u);
}

TEST_F(AgentTest, AgentsWithoutAMeshOrAWorldStayIdle) {
  // There is no sea() call here, so no mesh is baked and the destination cannot be acted on.
  NavigationAgent& agent = ship("ship", {0, 0, 0});
  agent.setDestination({10, 0, 0});
  frames(10);
  EXPECT_EQ(agent.status(), Status::Idle);
  EXPECT_EQ(agent.transform().position(), Vector3::zero());
  engine.services().navigation = nullptr;
  EXPECT_FALSE(agent.warp({1, 0, 1}));
  // Without a world the distance left is 0, unlike the infinity reported for an unreachable
  // destination.
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

}  // namespace
}  // namespace bs::test
