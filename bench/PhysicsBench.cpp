// Cost of one physics step of a busy sea: 200 cannonballs in flight and 15 kinematic ships,
// each with a hull and two side sensors, among static islands. The same bodies also go
// into a plain Bullet world driven without our layer, so the layer's overhead shows as a
// ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PairedTiming.h"
#include "platform/core/MathConstants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace bs {
namespace {

constexpr float kStep = 0.02f;
constexpr int kShips = 15;
constexpr int kBalls = 200;
constexpr float kBallRadius = 0.2f;
constexpr float kBallSpeed = 40.0f;  // units per second, a cannon's muzzle speed
constexpr float kSeaFloor = -1.0f;   // a ball below this has splashed and is fired again
const Vector3 kHull{2, 3, 8};
const Vector3 kSensor{6, 4, 10};
constexpr float kSensorOffset = 5.0f;  // sideways from the hull's middle

struct Island {
  Vector3 center;
  Vector3 size;
};
const Island kIslands[] = {{{40, 0, 30}, {30, 8, 20}},   {{-50, 0, -40}, {24, 8, 24}}, {{0, 0, 80}, {40, 8, 16}},
                           {{90, 0, -70}, {20, 8, 30}},  {{-90, 0, 60}, {28, 8, 18}},  {{10, 0, -100}, {36, 8, 14}}};

// Ships sail circles of 30 units round points of a 5 x 3 grid, some brushing the islands.
struct ShipPose {
  Vector3 position;
  float yawDegrees;
};
ShipPose shipPose(int ship, int step) {
  float cx = -120.0f + 60.0f * static_cast<float>(ship % 5);
  float cz = -80.0f + 80.0f * static_cast<float>(ship / 5);
  float angle = 0.004f * static_cast<float>(step) + 0.7f * static_cast<float>(ship);
  return {{cx + 30.0f * std::cos(angle), 0.0f, cz + 30.0f * std::sin(angle)},
          -angle * kDegreesPerRadian};  // heading along the circle
}

// A broadside: sideways from a ship, slightly up, in a spread that varies with each shot.
struct Shot {
  Vector3 position;
  Vector3 velocity;
};
Shot shot(int ball, int salvo, int step) {
  int ship = ball % kShips;
  ShipPose pose = shipPose(ship, step);
  unsigned mix = static_cast<unsigned>(ball) * 2654435761u ^ static_cast<unsigned>(salvo) * 40503u;
  float spread = static_cast<float>(mix % 1000u) / 1000.0f - 0.5f;
  float side = (ball / kShips) % 2 == 0 ? 1.0f : -1.0f;
  float yaw = pose.yawDegrees * kRadiansPerDegree;
  Vector3 across{std::cos(yaw) * side, 0.0f, -std::sin(yaw) * side};
  Vector3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
  Vector3 direction = (across + forward * spread + Vector3{0, 0.12f, 0}).normalized();
  return {pose.position + across * 2.0f + Vector3{0, 1.5f, 0}, direction * kBallSpeed};
}

// --- through our layer -----------------------------------------------------------------

struct SailInCircle : Component {
  int ship = 0;
  int steps = 0;
  void onFixedStep() override {
    ShipPose pose = shipPose(ship, ++steps);
    transform().setPosition(pose.position);
    transform().setRotation(Quaternion::euler(0, pose.yawDegrees, 0));
  }
};

struct Refire : Component {
  int ball = 0;
  int salvo = 0;
  int steps = 0;
  void onFixedStep() override {
    ++steps;
    if (transform().position().y > kSeaFloor) return;
    Shot next = shot(ball, ++salvo, steps);
    transform().setPosition(next.position);
    getComponent<Rigidbody>()->setVelocity(next.velocity);
  }
};

// Counts the events a game component would hear.
struct Listener : Component {
  long long heard = 0;
  void onTriggerEnter(SceneObject&) override { ++heard; }
  void onTriggerStay(SceneObject&) override { ++heard; }
  void onTriggerExit(SceneObject&) override { ++heard; }
  void onCollisionEnter(SceneObject&) override { ++heard; }
};

struct LayerSea {
  PhysicsWorld world;  // outlives the engine's scene
  Engine engine;

  LayerSea() {
    engine.log().setEcho(false);
    registerPhysicsComponents(engine.types());
    world.attach(engine);
    Scene& scene = engine.scene();
    for (const Island& island : kIslands) {
      SceneObject& object = scene.createObject("Island");
      object.transform().setPosition(island.center);
      object.addComponent<BoxCollider>().size = island.size;
    }
    for (int i = 0; i < kShips; ++i) {
      SceneObject& ship = scene.createObject("Ship");
      ShipPose pose = shipPose(i, 0);
      ship.transform().setPosition(pose.position);
      ship.transform().setRotation(Quaternion::euler(0, pose.yawDegrees, 0));
      ship.addComponent<BoxCollider>().size = kHull;
      ship.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
      ship.addComponent<SailInCircle>().ship = i;
      ship.addComponent<Listener>();
      for (float side : {-1.0f, 1.0f}) {
        SceneObject& sensor = scene.createObject("Sensor", &ship);
        sensor.transform().setLocalPosition({side * kSensorOffset, 0, 0});
        auto& volume = sensor.addComponent<BoxCollider>();
        volume.size = kSensor;
        volume.isTrigger = true;
        sensor.addComponent<Listener>();
      }
    }
    for (int i = 0; i < kBalls; ++i) {
      SceneObject& ball = scene.createObject("Ball");
      // Staggered so the salvos do not all splash in the same step.
      Shot first = shot(i, 0, 0);
      ball.transform().setPosition(first.position + first.velocity * (kStep * static_cast<float>(i % 50)));
      ball.addComponent<SphereCollider>().radius = kBallRadius;
      ball.addComponent<Rigidbody>().velocity = first.velocity;
      ball.addComponent<Refire>().ball = i;
      ball.addComponent<Listener>();
    }
    warmUp();
  }

  void step() { engine.frame(kStep); }
  void warmUp() {
    for (int i = 0; i < 100; ++i) step();
  }
};

// --- plain Bullet ------------------------------------------------------------------------

struct RawSea {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> hulls;    // one per ship
  std::vector<btRigidBody*> sensors;  // two per ship
  std::vector<btRigidBody*> balls;
  std::vector<int> salvos = std::vector<int>(kBalls, 0);
  int steps = 0;
  long long touching = 0;

  static btVector3 bullet(Vector3 v) { return {v.x, v.y, v.z}; }

  btRigidBody& add(btCollisionShape* shape, float mass, int flags, int group, int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(body->getCollisionFlags() | flags);
    if (mass > 0.0f || (flags & btCollisionObject::CF_KINEMATIC_OBJECT)) body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get(), group, mask);
    bodies.push_back(std::move(body));
    return *bodies.back();
  }

  btCollisionShape* box(Vector3 size) {
    shapes.push_back(std::make_unique<btBoxShape>(bullet(size * 0.5f)));
    return shapes.back().get();
  }

  void placeShip(int i, int step) {
    ShipPose pose = shipPose(i, step);
    btQuaternion rotation(btVector3(0, 1, 0), pose.yawDegrees * kRadiansPerDegree);
    btTransform hull(rotation, bullet(pose.position));
    hulls[i]->setWorldTransform(hull);
    for (int side = 0; side < 2; ++side) {
      btVector3 offset((side == 0 ? -1.0f : 1.0f) * kSensorOffset, 0, 0);
      sensors[i * 2 + side]->setWorldTransform(btTransform(rotation, hull * offset));
    }
  }

  RawSea() {
    // Static against static never meets, as in our layer.
    const int kStatic = 1, kMoving = 2, kAll = 3;
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    for (const Island& island : kIslands) {
      btRigidBody& body = add(box(island.size), 0.0f, btCollisionObject::CF_STATIC_OBJECT, kStatic, kMoving);
      body.setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet(island.center)));
    }
    btCollisionShape* hull = box(kHull);
    btCollisionShape* sensor = box(kSensor);
    for (int i = 0; i < kShips; ++i) {
      hulls.push_back(&add(hull, 0.0f, btCollisionObject::CF_KINEMATIC_OBJECT, kMoving, kAll));
      for (int side = 0; side < 2; ++side) {
        sensors.push_back(&add(sensor, 0.0f,
                               btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
                               kMoving, kAll));
      }
      placeShip(i, 0);
    }
    shapes.push_back(std::make_unique<btSphereShape>(kBallRadius));
    btCollisionShape* sphere = shapes.back().get();
    for (int i = 0; i < kBalls; ++i) {
      btRigidBody& ball = add(sphere, 1.0f, 0, kMoving, kAll);
      Shot first = shot(i, 0, 0);
      ball.setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                         bullet(first.position + first.velocity * (kStep * static_cast<float>(i % 50)))));
      ball.setInterpolationWorldTransform(ball.getWorldTransform());
      ball.setLinearVelocity(bullet(first.velocity));
      ball.setCcdMotionThreshold(kBallRadius);
      ball.setCcdSweptSphereRadius(kBallRadius * 1.8f);
      balls.push_back(&ball);
    }
    for (int i = 0; i < 100; ++i) step();
  }

  void step() {
    ++steps;
    for (int i = 0; i < kShips; ++i) placeShip(i, steps);
    for (int i = 0; i < kBalls; ++i) {
      btRigidBody& ball = *balls[i];
      if (ball.getWorldTransform().getOrigin().y() > kSeaFloor) continue;
      Shot next = shot(i, ++salvos[i], steps);
      ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet(next.position)));
      ball.setInterpolationWorldTransform(ball.getWorldTransform());
      ball.setLinearVelocity(bullet(next.velocity));
    }
    world.stepSimulation(kStep, 0);
    // What any game must do to hear of contacts: walk the touching manifolds.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        if (manifold->getContactPoint(p).getDistance() <= 0.01f) {
          ++touching;
          break;
        }
      }
    }
  }
};

void PhysicsStepThroughLayer(benchmark::State& state) {
  LayerSea sea;
  for (auto _ : state) sea.step();
  state.counters["bodies"] = static_cast<double>(sea.world.bodyCount());
  state.counters["contacts"] = static_cast<double>(sea.world.contactCount());
}
BENCHMARK(PhysicsStepThroughLayer)->Unit(benchmark::kMicrosecond);

void PhysicsStepRawBullet(benchmark::State& state) {
  RawSea sea;
  for (auto _ : state) sea.step();
  benchmark::DoNotOptimize(sea.touching);
  state.counters["bodies"] = static_cast<double>(sea.world.getNumCollisionObjects());
}
BENCHMARK(PhysicsStepRawBullet)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn in the same run, so the ratio is not skewed by what else
// the machine is doing at the time.
void PhysicsLayerOverRawBullet(benchmark::State& state) {
  LayerSea layer;
  RawSea raw;
  timeInTurn(state, [&] { layer.step(); }, [&] { raw.step(); });
}
BENCHMARK(PhysicsLayerOverRawBullet)->Unit(benchmark::kMicrosecond);

// The land shape of an island as the art kit makes it: a 64 x 64 grid of quads (8192
// triangles) whose vertices are shared. Built once per island at level load.
void BuildIslandMeshShape(benchmark::State& state) {
  PhysicsWorld world;
  constexpr int kSide = 64;
  TriangleMesh land;
  for (int z = 0; z <= kSide; ++z) {
    for (int x = 0; x <= kSide; ++x) {
      float height = 4.0f - 0.004f * static_cast<float>((x - 32) * (x - 32) + (z - 32) * (z - 32));
      land.vertices.push_back({static_cast<float>(x), height, static_cast<float>(z)});
    }
  }
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      int corner = z * (kSide + 1) + x;
      land.triangles.insert(land.triangles.end(),
                            {corner, corner + kSide + 1, corner + 1, corner + 1, corner + kSide + 1, corner + kSide + 2});
    }
  }
  world.defineMesh("island", land);
  MeshCollider collider;
  collider.shapeName = "island";
  std::string error;
  for (auto _ : state) {
    BuiltShape shape = collider.buildShape({1, 1, 1}, world, error);
    benchmark::DoNotOptimize(shape.shape.get());
  }
  if (!error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK(BuildIslandMeshShape)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bs
