/*
 * Runs a small but complete level twice from the same seed and requires both runs to end in
 * exactly the same state. Patrolling ships follow their agents, fire randomly aimed balls and
 * carry trigger volumes, so navigation, physics, random numbers, delayed removal and contact
 * events all feed one another. When the steps are done, the raw bytes of object positions,
 * rotations and event tallies are folded into one hash. The two hashes are compared with each
 * other and not with a stored value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Random.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bs::test {
namespace {

// Sails between waypoints, picking the next one when it arrives.
class Patrol : public Component {
 public:
  std::vector<Vector3> waypoints;
  std::size_t next = 0;
  void onFixedStep() override {
    auto* agent = getComponent<NavigationAgent>();
    // Advancing before setDestination means an arrived ship gets its new course in the same step.
    // The modulo wraps from waypoint 3 back to 0 and needs a list that is not empty.
    if (agent->status() == NavigationAgent::Status::Arrived) next = (next + 1) % waypoints.size();
    agent->setDestination(waypoints[next]);
  }
};

// Fires a ball in a random direction every so many steps; balls go after two seconds.
class Gun : public Component {
 public:
  TemplateRef ball;
  int every = 25;
  int count = 0;
  void onFixedStep() override {
    // The count is raised first, so the first shot falls on step 25, half a second in, and not on
    // step 1.
    if (++count % every != 0) return;
    Vector3 direction = services().random->onUnitSphere();
    // Taking the absolute value keeps shots from pointing downward, and the factor 0.3 flattens
    // them. The vector is no longer of unit length after this, so it is normalized before the
    // speed of 40 is applied.
    direction.y = std::fabs(direction.y) * 0.3f;
    SceneObject& shot = scene().spawn(*ball.prototype(), transform().position() + Vector3{0, 2, 0}, Quaternion::identity());
    shot.getComponent<Rigidbody>()->setVelocity(direction.normalized() * 40.0f);
    scene().remove(shot, 2.0f);
  }
};

// Counts the contacts it hears, so the events take part in the hash too.
class Tally : public Component {
 public:
  // The kinds of event count in different decimal places: 2 enters and 3 stays give 3002. A swap
  // of one kind for another therefore changes the sum, which a plain count would miss.
  std::uint64_t heard = 0;
  void onTriggerEnter(SceneObject&) override { heard += 1; }
  void onTriggerStay(SceneObject&) override { heard += 1000; }
  void onTriggerExit(SceneObject&) override { heard += 1000000; }
  void onCollisionEnter(SceneObject&) override { heard += 1000000000; }
};

// A level in small: islands, a water surface, patrolling ships with guns and side sensors.
std::uint64_t runLevel(int steps) {
  // Both worlds are declared before the engine, so they are destroyed after it. The obstacle
  // callback below also refers to physics, which outlives navigation for the same reason.
  PhysicsWorld physics;
  NavigationWorld navigation;
  Engine engine;
  engine.log().setEcho(false);
  // The guns draw from this generator, so both runs must start it from the same seed.
  engine.random().seed(7);
  engine.addTag("Grund");
  registerPhysicsComponents(engine.types());
  registerNavigationComponents(engine.types());
  engine.types().add<Patrol>("Patrol");
  engine.types().add<Gun>("Gun");
  engine.types().add<Tally>("Tally");
  physics.attach(engine);
  navigation.attach(engine);
  navigation.setObstacleShapes([&](const SceneObject& object, std::vector<std::vector<Vector3>>& out) {
    ColliderFootprint::append(object, &physics, out);
  });
  Scene& scene = engine.scene();

  scene.createObject("Sea").addComponent<NavigationArea>().size = {200, 200};
  SceneObject& water = scene.createObject("Water");
  // The box is 2 units high, so its top lies at y = 0, the height the ships sail at.
  water.transform().setPosition({0, -1, 0});
  water.addComponent<BoxCollider>().size = {200, 2, 200};
  const Vector3 islands[] = {{30, 0, 20}, {-40, 0, -30}, {0, 0, 60}};
  for (Vector3 at : islands) {
    SceneObject& island = scene.createObject("Island");
    island.setTag("Grund");
    island.transform().setPosition(at);
    island.addComponent<BoxCollider>().size = {20, 8, 16};
    island.addComponent<Tally>();
  }
  SceneObject& ball = engine.templates().define("Ball");
  ball.addComponent<SphereCollider>().radius = 0.2f;
  ball.addComponent<Rigidbody>();
  ball.addComponent<Tally>();

  const std::vector<Vector3> route = {{-80, 0, -80}, {80, 0, -60}, {70, 0, 80}, {-70, 0, 70}};
  for (int i = 0; i < 6; ++i) {
    SceneObject& ship = scene.createObject("Ship");
    ship.transform().setPosition({-80.0f + 30.0f * static_cast<float>(i), 0, -85});
    ship.addComponent<BoxCollider>().size = {2, 3, 6};
    ship.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
    ship.addComponent<Tally>();
    auto& agent = ship.addComponent<NavigationAgent>();
    agent.speed = 6.0f + static_cast<float>(i);
    agent.stoppingDistance = 3.0f;
    auto& patrol = ship.addComponent<Patrol>();
    patrol.waypoints = route;
    // Staggered starts send the ships to different corners: ships 0 to 3 begin with waypoints 0 to
    // 3, and ships 4 and 5 with 0 and 1 again.
    patrol.next = static_cast<std::size_t>(i) % route.size();
    ship.addComponent<Gun>().ball = TemplateRef{"Ball", ball.handle()};
    SceneObject& sensor = scene.createObject("Sensor", &ship);
    sensor.transform().setLocalPosition({4, 0, 0});
    auto& volume = sensor.addComponent<BoxCollider>();
    volume.size = {6, 4, 8};
    volume.isTrigger = true;
    sensor.addComponent<Tally>();
  }

  for (int i = 0; i < steps; ++i) engine.frame(0.02f);

  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each byte is mixed in before the multiplication, so the order of the values matters as well
    // as the values. Unsigned overflow simply wraps, which is well defined.
    for (std::size_t k = 0; k < size; ++k) hash = (hash ^ bytes[k]) * 1099511628211ull;
  };
  scene.forEachObject([&](SceneObject& object) {
    Vector3 p = object.transform().position();
    Quaternion q = object.transform().rotation();
    // Hashing the bytes is stricter than comparing floats: a difference in the last bit shows, and
    // so does 0 against -0.
    mix(&p, sizeof p);
    mix(&q, sizeof q);
    if (auto* tally = object.getComponent<Tally>()) mix(&tally->heard, sizeof tally->heard);
    return true;
  });
  std::size_t bodies = physics.bodyCount();
  mix(&bodies, sizeof bodies);
  return hash;
}

TEST(DeterminismTest, TheSameLevelRunTwiceGivesBitIdenticalBodiesAndAgents) {
  // 10000 steps of 0.02 s are 200 s of play, long enough for small differences to grow.
  std::uint64_t first = runLevel(10000);
  std::uint64_t second = runLevel(10000);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, runLevel(100)) << "the hash does follow the run";
}

}  // namespace
}  // namespace bs::test
