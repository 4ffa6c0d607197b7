/*
 * Runs small scenes on open water and checks where the prototype movers, turrets and guns end up,
 * what they log and what they launch. A test writes its objects as JSON into a sea scene, loads
 * it, advances the engine by seconds or frames, then reads transforms, component fields and log
 * lines. Expected values come from the geometry of each scene, so changing a position, speed or
 * duration means working out its expectation again. The log goes on growing within a test, so
 * counts there depend on what ran before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/core/NumberFormat.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Rigidbody.h"
#include "prototypes/BezierMove.h"
#include "prototypes/TestMoveCircle.h"
#include "prototypes/TestMoveCircleTO.h"
#include "prototypes/testFire360.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

// Open sea with navigation and the game's cannonball; each test adds its objects.
class PrototypesTest : public LevelFixture {
 protected:
  PrototypesTest() {
    // Attached before a test loads its scene, because the sea contains a NavigationArea.
    navigation.attach(engine);
    std::ifstream file(repositoryAssets() / "templates" / "YadroBattery.json");
    std::stringstream text;
    text << file.rdbuf();
    writeTemplate("YadroBattery", text.str());
  }
  // Members of this class are destroyed before the base fixture, which owns the engine. Unloading
  // here lets the scene's objects go while the navigation world still exists.
  ~PrototypesTest() override { engine.unloadScene(); }

  // Takes one or more JSON objects separated by commas, with no comma at the end, since the text
  // is pasted after the water's entry and closed with the brackets. The water box is 1 high and
  // centred at -0.5, so its surface lies at y = 0.
  void loadSea(const std::string& objects) {
    writeScene("sea", R"({"name": "Sea", "objects": [
        {"name": "Water", "tag": "Water", "position": [0, -0.5, 0], "components": [
          {"type": "BoxCollider", "size": [2000, 1, 2000]},
          {"type": "NavigationArea", "size": [600, 600], "agentRadius": 3, "cellSize": 2}]},
        )" + objects + "]}");
    load("sea");
  }
  Vector3 at(const std::string& path) { return object(path).transform().position(); }
  Vector3 forwardOf(const std::string& path) { return object(path).transform().forward(); }
  // Counts lines, not occurrences: a line that holds the text twice adds 1. It covers the log
  // since it was last cleared, over more than one scene if several were loaded.
  int logLinesWith(const std::string& text) {
    int count = 0;
    for (const Log::Line& line : engine.log().lines()) count += line.text.find(text) != std::string::npos;
    return count;
  }
  static float degreesBetween(Vector3 a, Vector3 b) {
    float cosine = Vector3::dot(a.normalized(), b.normalized());
    // Rounding can push the cosine of two parallel vectors just past 1, where acos gives NaN and
    // the comparisons would fail, hence the clamp.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian;
  }

  NavigationWorld navigation;
};

// A target ship, tagged as the player's, at the origin.
const char* kPlayer = R"({"name": "Target", "tag": "Player"})";

TEST_F(PrototypesTest, MoversGoWhereTheirRulesSay) {
  struct Case {
    const char* name;
    std::string objects;
    double seconds;
    const char* path;
    Vector3 position;
    float tolerance;
    Vector3 facing;  // the forward axis at the end; zero when it does not matter
  };
  // The Bezier curve's point at c is (1-c)^3 P0 + 3(1-c)^2 c P1 + 3(1-c) c^2 P2 + c^3 P3.
  const std::string bezier = R"({"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [0, 0, 40]},
      {"name": "P2", "position": [40, 0, 40]}, {"name": "P3", "position": [40, 4, 0]},
      {"name": "Mover", "components": [{"type": "BezierMove", "P0": "/P0", "P1": "/P1", "P2": "/P2", "P3": "/P3"}]})";
  // How the numbers arise: a yaw of 90 turns forward from +z to +x, so the drifter goes from x = 5
  // to 15 in 10 s. The curve's parameter grows by 0.01 a second, so 50 s gives c = 0.5 and weights
  // 1/8, 3/8, 3/8, 1/8: x = 15 + 5 = 20, y = 4/8 = 0.5, z = 15 + 15 = 30. The circler covers 2 *
  // 10 = 20 of its 80 units, and the attacker 7 * 2 = 14 of its 60. With no health the position
  // must stay exactly the same, so its tolerance is zero.
  const Case cases[] = {
      {"testMove drifts along its forward axis at 1 unit a second",
       R"({"name": "Drifter", "position": [5, 0, 5], "rotation": [0, 90, 0], "components": [{"type": "testMove"}]})",
       10,
       "/Drifter",
       {15, 0, 5},
       0.02f},
      {"BezierMove is half way along at 50 s", bezier, 50, "/Mover", {20, 0.5f, 30}, 0.05f},
      {"BezierMove rests at P3 after 100 s", bezier, 150, "/Mover", {40, 4, 0}, 1e-3f},
      {"TestMoveCircle closes in at speedMove",
       std::string(kPlayer) + R"(, {"name": "Circler", "position": [0, 0, 80], "rotation": [0, 180, 0],
         "components": [{"type": "TestMoveCircle", "targetPlayer": "/Target", "speedMove": 2}]})",
       10,
       "/Circler",
       {0, 0, 60},
       0.05f},
      {"TestMoveCircle with no health only turns",
       std::string(kPlayer) + R"(, {"name": "Circler", "position": [0, 0, 20], "components": [
         {"type": "TestMoveCircle", "targetPlayer": "/Target", "health": 0}]})",
       30,
       "/Circler",
       {0, 0, 20},
       0.0f,
       {0, 0, -1}},
      {"TestMoveCircleTO closes in at moveSpeed",
       std::string(kPlayer) + R"(, {"name": "Attacker", "position": [0, 0, 60], "rotation": [0, 180, 0],
         "components": [{"type": "TestMoveCircleTO", "Period": 20}]})",
       2,
       "/Attacker",
       {0, 0, 46},
       0.15f},
  };
  // Each case loads its own sea, so a mover starts from its written position and not from where
  // the last case ended.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadSea(c.objects);
    run(c.seconds);
    Vector3 p = at(c.path);
    EXPECT_NEAR(p.x, c.position.x, c.tolerance);
    EXPECT_NEAR(p.y, c.position.y, c.tolerance);
    EXPECT_NEAR(p.z, c.position.z, c.tolerance);
    if (c.facing.lengthSquared() > 0.0f) {
      EXPECT_LT(degreesBetween(forwardOf(c.path), c.facing), 1.0f);
    }
  }
}

TEST_F(PrototypesTest, BezierMoveFacesAlongTheCurveAndBeyondItsEndKeepsTheLastDirection) {
  loadSea(R"({"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [0, 0, 40]},
      {"name": "P2", "position": [40, 0, 40]}, {"name": "P3", "position": [40, 0, 0]},
      {"name": "Mover", "components": [{"type": "BezierMove", "P0": "/P0", "P1": "/P1", "P2": "/P2", "P3": "/P3"}]})");
  // At 0.5 s the parameter is 0.005 and the tangent has already swung about 0.6 degrees from +z
  // toward +x, which the limit of 2 degrees allows for.
  run(0.5);
  EXPECT_LT(degreesBetween(forwardOf("/Mover"), {0, 0, 1}), 2.0f) << "leaving P0 toward P1";
  // Together with the first half second this makes 150 s, well past the curve's end at 100 s.
  run(149.5);
  auto& mover = component<BezierMove>("/Mover");
  EXPECT_NEAR(mover.t, 1.5f, 1e-3f) << "t keeps growing at 0.01 a second";
  EXPECT_LT(degreesBetween(forwardOf("/Mover"), {0, 0, -1}), 0.01f) << "along 3 (P3 - P2)";
  // The parameter passes through 1.49 during the last second of the run, so that text must have
  // been logged.
  EXPECT_GT(logLinesWith("1.49"), 0) << "t is written to the log each frame";
}

TEST_F(PrototypesTest, TestMoveCircleOrbitsAtTheAttackDistanceOnceInside) {
  loadSea(std::string(kPlayer) + R"(, {"name": "Circler", "position": [0, 0, 40], "rotation": [0, 180, 0],
      "components": [{"type": "TestMoveCircle", "targetPlayer": "/Target"}]})");
  auto& circler = component<TestMoveCircle>("/Circler");
  // From 40 units out to the 30-unit circle takes 10 s at 1 unit a second. The check at 9 s finds
  // the ship about 31 units away, and the one at 11 s finds it in orbit.
  run(9.0);
  EXPECT_FALSE(circler.isCircle) << "still closing in at 1 unit a second";
  run(2.0);
  ASSERT_TRUE(circler.isCircle);
  // The angle is taken as a starting value because the orbit has already been running for about a
  // second; only its growth over the next 30 s is compared.
  float startAngle = circler.angleAttack;
  run(30.0);
  // The orbit angle grows by a twentieth a second and sets the place on the 30-unit circle.
  EXPECT_NEAR(circler.angleAttack - startAngle, 30.0f / 20.0f, 0.01f);
  Vector3 p = at("/Circler");
  EXPECT_NEAR(std::hypot(p.x, p.z), 30.0f, 1e-3f);
  EXPECT_NEAR(p.x, std::cos(circler.angleAttack) * 30.0f, 1e-3f);
  EXPECT_NEAR(p.z, std::sin(circler.angleAttack) * 30.0f, 1e-3f);
  // Fixed steps of 0.02 s give about 1500 lines in the 30 s of orbit, so 1000 leaves room and
  // still rules out a line logged only now and then.
  EXPECT_GT(logLinesWith("  Atack :  true   Угол атаки : "), 1000) << "a line each fixed step";
}

TEST_F(PrototypesTest, TestMoveCircleTORidesItsCircleOncePerPeriodAroundTheNearestPlayer) {
  loadSea(std::string(kPlayer) + R"(, {"name": "Far", "tag": "Player", "position": [0, 0, 300]},
      {"name": "Attacker", "position": [0, 0, 30], "rotation": [0, 180, 0],
       "components": [{"type": "TestMoveCircleTO", "Period": 20}]})");
  // Closing from 30 units to the 10-unit circle takes about 3 s at 7 units a second, so the
  // samples below are all taken in orbit.
  run(10);
  auto& attacker = component<TestMoveCircleTO>("/Attacker");
  EXPECT_EQ(attacker.curTarget.get(), &object("/Target")) << "the nearer of the two";
  for (int sample = 0; sample < 3; ++sample) {
    run(3.1);
    // The angle runs with the game's clock: a turn each Period. (A frame whose distance
    // measures the radius itself, to rounding, steps forward instead: a hop of 7/60 units.)
    double angle = 6.2831855 / 20.0 * engine.time().sinceStart;
    Vector3 p = at("/Attacker");
    EXPECT_NEAR(std::hypot(p.x, p.z), 10.0, 7.0 / 60.0 + 1e-3);
    // atan2 stays within half a turn either way while the clock's angle keeps growing, so the
    // difference is wrapped. At 13.1 s the angle is 4.116 and atan2 gives -2.168; they differ by a
    // whole turn, which remainder() reduces to about 0.
    EXPECT_NEAR(std::remainder(std::atan2(p.z, p.x) - angle, 2 * std::numbers::pi), 0.0, 0.03);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  }
  EXPECT_GT(logLinesWith("X : "), 100);
  // Equal counts show that the two coordinates are logged as often as each other.
  EXPECT_EQ(logLinesWith("    Z :"), logLinesWith("X : "));
}

// A missing period and one that is zero or negative are told apart by their messages, and both
// must stop the scene from loading. The message has to name the scene file as well as the field.
TEST_F(PrototypesTest, TestMoveCircleTONeedsAPeriodAboveZero) {
  struct Case {
    const char* fields;
    const char* failure;
  };
  const Case cases[] = {
      {"", "TestMoveCircleTO needs a value for 'Period'"},
      {R"(, "Period": 0)", "Period: 0 is out of range: expected above 0 s"},
      {R"(, "Period": -5)", "Period: -5 is out of range: expected above 0 s"},
  };
  for (const Case& c : cases) {
    writeScene("orbit", std::string(R"({"name": "Orbit", "objects": [{"name": "Attacker", "components": [
        {"type": "TestMoveCircleTO")") +
                            c.fields + "}]}]}");
    auto failure = engine.loadSceneNow("orbit");
    // An assertion and not an expectation, because the next lines dereference the failure.
    ASSERT_TRUE(failure) << c.fields;
    EXPECT_THAT(*failure, HasSubstr("scenes/orbit.json"));
    EXPECT_THAT(*failure, HasSubstr(c.failure));
  }
}

TEST_F(PrototypesTest, RotateBulletTurnsItsPartTowardTheTargetAndNavMoveNPCChasesThePlayer) {
  loadSea(std::string(kPlayer) + R"(,
      {"name": "Turret", "position": [-20, 0, 0], "components": [
        {"type": "rotateBullet", "targetPlayer": "/Target", "turningPart": "./Gun"}],
       "children": [{"name": "Gun", "position": [0, 1, 0], "rotation": [0, 200, 0]}]},
      {"name": "Chaser", "position": [80, 0, 80], "components": [
        {"type": "NavigationAgent", "speed": 5, "acceleration": 10, "stoppingDistance": 2}, {"type": "NavMoveNPC"}]})");
  // The gun starts at a yaw of 200 and needs about 90, so it has some 110 degrees to turn in these
  // 2 s. The target is also 1 unit below it, so the direction compared has a slight downward part.
  run(2.0);
  Vector3 toTarget = at("/Target") - at("/Turret/Gun");
  EXPECT_LT(degreesBetween(forwardOf("/Turret/Gun"), toTarget), 0.5f);
  EXPECT_NEAR(forwardOf("/Turret").z, 1.0f, 1e-5f) << "only the named part turns";
  auto& agent = component<NavigationAgent>("/Chaser");
  EXPECT_EQ(agent.destination(), at("/Target"));
  object("/Target").transform().setPosition({40, 0, -30});
  frames(1);
  EXPECT_EQ(agent.destination(), (Vector3{40, 0, -30})) << "the destination follows the ship each frame";
  float before = Vector3::distance(at("/Chaser"), at("/Target"));
  run(5.0);
  // At 5 units a second the chaser can cover at most 25 units in 5 s. Asking for more than 15
  // leaves room for the change of course, and the ship is over 100 units off, so the stopping
  // distance plays no part.
  EXPECT_LT(Vector3::distance(at("/Chaser"), at("/Target")), before - 15.0f);
}

// Drives frames of chosen lengths, pressing the pointer before some of them.
struct FramePlan {
  float seconds;
  bool press;
};

// A press is seen in a frame but the shot belongs to a fixed step, so a press has to be kept until
// a step comes and then used up once. The cases vary how many steps of 0.02 s a frame holds: none,
// one or three.
TEST_F(PrototypesTest, TestFire360FiresOneShotPerPressAtTheNextFixedStep) {
  struct Case {
    const char* name;
    std::vector<FramePlan> frames;
    int shots;
  };
  // In the second case 0.005 s is too short for a step and the next frame has no length, so the
  // press waits until the third frame brings the total to 0.025 s. In the third case the first of
  // three steps uses the press, leaving nothing for the other two or for the next frame.
  const Case cases[] = {
      {"no press, no shot", {{0.02f, false}, {0.02f, false}}, 0},
      {"a press in a frame with no fixed step fires at the next step",
       {{0.005f, true}, {0.0f, false}, {0.02f, false}},
       1},
      {"a press in a frame of three steps fires once", {{0.06f, true}, {0.06f, false}}, 1},
      {"two presses, two shots", {{0.02f, true}, {0.02f, true}, {0.02f, false}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadSea(R"({"name": "Escort", "tag": "Unit", "position": [0, 2, 40]},
        {"name": "Gun", "position": [0, 2, 0], "rotation": [0, 90, 0], "components": [{"type": "testFire360", "SpawnBullet": "./Muzzle",
          "TargetUnit": "/Escort", "AngleInDegress": 30, "yadro": "YadroBattery"}],
         "children": [{"name": "Muzzle"}]})");
    // Taken after loading, so that shots logged by earlier cases are not counted again.
    int before = static_cast<int>(engine.log().lines().size());
    for (const FramePlan& frame : c.frames) {
      // The press is set before the frame that has to see it, and the input's frame ends after it,
      // so a press belongs to one frame.
      if (frame.press) input.pressPointer();
      engine.frame(frame.seconds);
      input.endFrame();
    }
    // Each shot writes its launch speed to the log.
    const std::string speed = formatNumber(testFire360::launchSpeed(40.0f, 0.0f, 30.0f, -9.81f));
    int shots = 0;
    for (std::size_t i = static_cast<std::size_t>(before); i < engine.log().lines().size(); ++i) {
      shots += engine.log().lines()[i].text == speed;
    }
    EXPECT_EQ(shots, c.shots);
    // The scene's JSON places no Rigidbody, so the bodies found are the balls that were fired.
    // This checks the shots without relying on the log.
    EXPECT_EQ(scene().findComponents<Rigidbody>(true).size(), static_cast<std::size_t>(c.shots));
  }
}

TEST_F(PrototypesTest, TestFire360TurnsTowardItsTargetAndItsBallLandsThere) {
  // The target lies 24 across and 32 ahead, a distance of 40, at the gun's own height. That keeps
  // the rise at zero and gives a heading about 36.9 degrees from +z.
  loadSea(R"({"name": "Escort", "tag": "Unit", "position": [24, 2, 32]},
      {"name": "Gun", "position": [0, 2, 0], "components": [{"type": "testFire360", "SpawnBullet": "./Muzzle",
        "TargetUnit": "/Escort", "AngleInDegress": 30, "yadro": "YadroBattery"}],
       "children": [{"name": "Muzzle"}]})");
  input.pressPointer();
  // A frame of 1/60 s can pass without a fixed step of 0.02 s; two of them last long enough to
  // contain one.
  frames(2);
  Vector3 heading = forwardOf("/Gun");
  EXPECT_LT(degreesBetween(heading, {24, 0, 32}), 0.01f) << "turned about the vertical only";
  EXPECT_NEAR(heading.y, 0.0f, 1e-6f);
  EXPECT_NEAR(forwardOf("/Gun/Muzzle").y, std::sin(30.0f * kRadiansPerDegree), 1e-4f) << "raised 30 degrees";
  std::vector<Rigidbody*> balls = scene().findComponents<Rigidbody>();
  ASSERT_EQ(balls.size(), 1u);
  // The drag-free launch speed puts the ball on the target: R = 40, dy = 0.
  float expected = std::sqrt(9.81f * 40.0f / std::sin(60.0f * kRadiansPerDegree));
  Vector3 velocity = balls[0]->getVelocity();  // gravity has had a step at it already
  // Gravity changes only the vertical part, so the horizontal speed still shows the launch: 21.29
  // * cos 30 is about 18.43.
  EXPECT_NEAR(std::hypot(velocity.x, velocity.z), expected * std::cos(30.0f * kRadiansPerDegree), 1e-3f);
  EXPECT_TRUE(engine.log().contains(formatNumber(expected))) << "the speed is written to the log";
  // A handle is kept because the ball may be destroyed in flight; the loop tests it before each
  // use, where a plain pointer could dangle.
  Handle<SceneObject> ball = balls[0]->object().handle();
  float nearest = 1e9f;
  // The flight takes about 2.2 s, and 240 frames are 4 s. The ball moves roughly a third of a unit
  // a frame, so sampling once a frame cannot miss the target by the 1 unit allowed below.
  for (int frame = 0; frame < 240 && ball && ball->activeInHierarchy(); ++frame) {
    nearest = std::min(nearest, Vector3::distance(ball->transform().position(), {24, 2, 32}));
    frames(1);
  }
  EXPECT_LT(nearest, 1.0f);
}

TEST_F(PrototypesTest, TestFire360AimsButHoldsItsFireWhenNoFiniteSpeedExists) {
  // On the muzzle line at 45 degrees the formula divides by zero.
  loadSea(R"({"name": "Escort", "tag": "Unit", "position": [-10, 12, 0]},
      {"name": "Gun", "position": [0, 2, 0], "components": [{"type": "testFire360", "SpawnBullet": "./Muzzle",
        "TargetUnit": "/Escort", "AngleInDegress": 45, "yadro": "YadroBattery"}],
       "children": [{"name": "Muzzle"}]})");
  EXPECT_FALSE(std::isfinite(testFire360::launchSpeed(10.0f, 10.0f, 45.0f, -9.81f)));
  input.pressPointer();
  frames(2);
  EXPECT_LT(degreesBetween(forwardOf("/Gun"), {-1, 0, 0}), 0.01f) << "it still turns to the target";
  EXPECT_TRUE(scene().findComponents<Rigidbody>(true).empty());
  // One press leads to one message, not one for each step, and it is not logged as an error.
  EXPECT_EQ(logLinesWith("testFire360 has no finite launch speed toward its target; no shot"), 1);
  EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(PrototypesTest, L4EnemyFireReportsTheEscortInItsSightEveryThreeSeconds) {
  struct Case {
    const char* name;
    const char* inSight;  // the object 50 units ahead of the sighting point
    int lines;            // after 10 s
  };
  // Reports at 3, 6 and 9 s make three lines within 10 s. The last case repeats the position key
  // and relies on the later value, 150, replacing the 50 written before it, which puts the ship
  // beyond the range of 100.
  const Case cases[] = {
      {"the escort", R"("tag": "Unit")", 3},
      {"an enemy ship", R"("tag": "Enemy")", 0},
      {"nothing within 100 units", R"("tag": "Unit", "position": [0, 0, 150])", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one log, so without clearing it the later ones would count the first case's
    // three lines.
    engine.log().clear();
    // The ship's box reaches from y = -2 to 2, so a level line from the sight at y = 1 meets it,
    // at z = 43.5 for the ship at 50.
    loadSea(std::string(R"({"name": "Ship", "position": [0, 0, 50], )") + c.inSight + R"(,
          "components": [{"type": "BoxCollider", "size": [4, 4, 13]}]},
        {"name": "Lookout", "components": [{"type": "L4EnemyFire", "gunEnemy": "./Sight"}],
         "children": [{"name": "Sight", "position": [0, 1, 0]}]})");
    run(10);
    EXPECT_EQ(logLinesWith("В прицеле Enemy"), c.lines);
  }
}

TEST_F(PrototypesTest, ProxiesTakesTheMeshAndItselfOffWhenCreated) {
  loadSea(R"({"name": "Marker", "rotation": [0, 90, 0], "components": [
      {"type": "MeshRenderer", "mesh": "crate"}, {"type": "Proxies"}, {"type": "testMove"}]})");
  SceneObject& marker = object("/Marker");
  EXPECT_EQ(marker.componentOfType("MeshRenderer"), nullptr);
  EXPECT_EQ(marker.componentOfType("Proxies"), nullptr);
  // Only testMove is left, so the removal took the mesh and Proxies itself and nothing more.
  EXPECT_EQ(marker.components().size(), 1u);
  run(2);
  EXPECT_NEAR(marker.transform().position().x, 2.0f, 0.05f) << "what else it carries works on";
}

}  // namespace
}  // namespace bs::test
