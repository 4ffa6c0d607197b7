// One physics step of the sea the fleet fight is made of: eleven kinematic ships sailing
// circles, each with its hull and a broadside sensor either side, four battery ranges,
// six islands of mesh land, the sea, and 200 cannonballs in flight as the game's templates
// make them (a solid sphere and a larger trigger sphere), fired from the ships' sides.
// The same bodies with the same settings (continuous collision, collision groups, pair
// filters) also go into a plain Bullet world, driven as any game on Bullet must drive it:
// ships placed each step, the balls' trigger spheres moved with them, the touching
// contact points walked for events. Both are stepped in turn in one run.
//
// Arg 0: the balls pass through each other, as the game's do (our layer flies them as
// projectiles). Arg 1: they meet each other, so Bullet moves them in both worlds and the
// ratio is our layer's cost over Bullet doing the same work.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PairedTiming.h"
#include "platform/core/MathConstants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace bs {
namespace {

constexpr float kStep = 0.02f;
constexpr int kShips = 11;
constexpr int kBalls = 200;
constexpr int kRefireSteps = 100;     // each ball is fired again every two seconds
constexpr float kBallRadius = 0.22f;  // the solid sphere
constexpr float kReachRadius = 0.5f;  // the trigger sphere riding with it
constexpr float kBallSpeed = 40.0f;   // units per second, a cannon's muzzle speed
const Vector3 kHull{4, 2.2f, 13};
const Vector3 kHullCenter{0, 1.3f, 0.5f};
constexpr float kSensorRadius = 5.0f;
constexpr float kSensorLength = 34.0f;
const Vector3 kSensorCenter{20, 5.5f, 0};  // mirrored for the left side
constexpr float kBatteryRange = 75.0f;
const Vector3 kBatteries[] = {{70, 0.5f, 40}, {-80, 0.5f, -50}, {10, 0.5f, 110}, {100, 0.5f, -90}};
const Vector3 kIslands[] = {{60, 0, 60}, {-70, 0, -70}, {0, 0, 130}, {120, 0, -100}, {-130, 0, 80}, {20, 0, -150}};

// An island as level 1's: a prism of mesh land 40 across, from under the sea to 9 up.
TriangleMesh islandMesh() {
  TriangleMesh mesh;
  constexpr int kSides = 12;
  for (int i = 0; i < kSides; ++i) {
    float angle = 6.2831853f * static_cast<float>(i) / kSides;
    mesh.vertices.push_back({20 * std::cos(angle), -4, 20 * std::sin(angle)});
    mesh.vertices.push_back({20 * std::cos(angle), 9, 20 * std::sin(angle)});
  }
  for (int i = 0; i < kSides; ++i) {
    int a = 2 * i;
    int b = 2 * ((i + 1) % kSides);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
    if (i > 0 && i + 1 < kSides) mesh.triangles.insert(mesh.triangles.end(), {1, b + 1, a + 1});
  }
  return mesh;
}

// Ships sail circles of 30 units round points of a 4 x 3 grid, some near the islands.
struct ShipPose {
  Vector3 position;
  float yawDegrees;
};
ShipPose shipPose(int ship, int step) {
  float cx = -120.0f + 80.0f * static_cast<float>(ship % 4);
  float cz = -90.0f + 90.0f * static_cast<float>(ship / 4);
  float angle = 0.004f * static_cast<float>(step) + 0.7f * static_cast<float>(ship);
  return {{cx + 30.0f * std::cos(angle), 0.0f, cz + 30.0f * std::sin(angle)}, -angle * kDegreesPerRadian};
}

// A broadside: sideways from a ship's deck, raised a little, in a spread that varies.
struct Shot {
  Vector3 position;
  Vector3 velocity;
};
Shot shot(int ball, int salvo, int step) {
  ShipPose pose = shipPose(ball % kShips, step);
  unsigned mix = static_cast<unsigned>(ball) * 2654435761u ^ static_cast<unsigned>(salvo) * 40503u;
  float spread = static_cast<float>(mix % 1000u) / 1000.0f - 0.5f;
  float side = (ball / kShips) % 2 == 0 ? 1.0f : -1.0f;
  float yaw = pose.yawDegrees * kRadiansPerDegree;
  Vector3 across{std::cos(yaw) * side, 0.0f, -std::sin(yaw) * side};
  Vector3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
  Vector3 direction = (across + forward * spread + Vector3{0, 0.2f, 0}).normalized();
  return {pose.position + across * 3.0f + Vector3{0, 1.3f, 0}, direction * kBallSpeed};
}
// Balls start at staggered points of their flight, so they do not all land together.
Shot firstShot(int ball) {
  Shot first = shot(ball, 0, 0);
  first.position += first.velocity * (kStep * static_cast<float>(ball % 40));
  return first;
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
    if (++steps % kRefireSteps != ball % kRefireSteps) return;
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

  explicit LayerSea(bool ballsMeet) {
    engine.log().setEcho(false);
    registerPhysicsComponents(engine.types());
    world.attach(engine);
    world.defineMesh("island", islandMesh());
    Scene& scene = engine.scene();
    SceneObject& sea = scene.createObject("Sea");
    auto& water = sea.addComponent<BoxCollider>();
    water.size = {600, 2, 600};
    water.center = {0, -1, 0};
    for (Vector3 at : kIslands) {
      SceneObject& island = scene.createObject("Island");
      island.transform().setPosition(at);
      island.addComponent<MeshCollider>().shapeName = "island";
    }
    for (Vector3 at : kBatteries) {
      SceneObject& battery = scene.createObject("Battery");
      battery.transform().setPosition(at);
      auto& range = battery.addComponent<SphereCollider>();
      range.radius = kBatteryRange;
      range.isTrigger = true;
      range.meetsTriggers = false;
      battery.addComponent<Listener>();
    }
    for (int i = 0; i < kShips; ++i) {
      SceneObject& ship = scene.createObject("Ship");
      ShipPose pose = shipPose(i, 0);
      ship.transform().setPosition(pose.position);
      ship.transform().setRotation(Quaternion::euler(0, pose.yawDegrees, 0));
      auto& hull = ship.addComponent<BoxCollider>();
      hull.size = kHull;
      hull.center = kHullCenter;
      ship.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
      ship.addComponent<SailInCircle>().ship = i;
      ship.addComponent<Listener>();
      for (float side : {-1.0f, 1.0f}) {
        SceneObject& guns = scene.createObject("Guns", &ship);
        auto& sensor = guns.addComponent<CapsuleCollider>();
        sensor.radius = kSensorRadius;
        sensor.height = kSensorLength;
        sensor.direction = CapsuleCollider::Axis::X;
        sensor.center = {side * kSensorCenter.x, kSensorCenter.y, kSensorCenter.z};
        sensor.isTrigger = true;
        sensor.meetsTriggers = false;
        guns.addComponent<Listener>();
      }
    }
    for (int i = 0; i < kBalls; ++i) {
      SceneObject& ball = scene.createObject("Ball");
      Shot first = firstShot(i);
      ball.transform().setPosition(first.position);
      ball.addComponent<SphereCollider>().radius = kBallRadius;
      auto& reach = ball.addComponent<SphereCollider>();
      reach.radius = kReachRadius;
      reach.isTrigger = true;
      auto& body = ball.addComponent<Rigidbody>();
      body.velocity = first.velocity;
      body.meetsDynamic = ballsMeet;
      ball.addComponent<Refire>().ball = i;
      ball.addComponent<Listener>();
    }
    for (int i = 0; i < 100; ++i) step();
  }

  void step() { engine.frame(kStep); }
};

// --- plain Bullet ------------------------------------------------------------------------

// The groups of our layer (static, kinematic, dynamic); colliders of one owner never meet
// (the user index); a trigger that skips triggers (user index 2) never meets another.
class RawFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
      return false;
    }
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (objectA->getUserIndex() != 0 && objectA->getUserIndex() == objectB->getUserIndex()) return false;
    bool triggerA = !objectA->hasContactResponse();
    bool triggerB = !objectB->hasContactResponse();
    return !(triggerA && triggerB && (objectA->getUserIndex2() == 1 || objectB->getUserIndex2() == 1));
  }
};

struct RawSea {
  static constexpr int kStatic = 1, kKinematic = 2, kDynamic = 4, kAll = 7;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  RawFilter filter;
  TriangleMesh land = islandMesh();
  std::vector<float> landPoints;
  btTriangleIndexVertexArray landArray;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> hulls;    // one per ship
  std::vector<btRigidBody*> sensors;  // two per ship
  std::vector<btRigidBody*> balls;
  std::vector<btRigidBody*> reaches;  // each ball's trigger sphere
  std::vector<int> salvos = std::vector<int>(kBalls, 0);
  int steps = 0;
  long long touching = 0;

  static btVector3 bullet(Vector3 v) { return {v.x, v.y, v.z}; }

  btRigidBody& add(btCollisionShape* shape, float mass, int flags, int group, int mask, int owner = 0,
                   bool skipsTriggers = false) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(body->getCollisionFlags() | flags);
    body->setUserIndex(owner);
    body->setUserIndex2(skipsTriggers ? 1 : 0);
    if (mass > 0.0f || (flags & btCollisionObject::CF_KINEMATIC_OBJECT)) body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get(), group, mask);
    bodies.push_back(std::move(body));
    return *bodies.back();
  }

  template <typename Shape, typename... Args>
  btCollisionShape* shape(Args&&... args) {
    shapes.push_back(std::make_unique<Shape>(std::forward<Args>(args)...));
    return shapes.back().get();
  }

  void placeShip(int i, int step) {
    ShipPose pose = shipPose(i, step);
    btTransform ship(btQuaternion(btVector3(0, 1, 0), pose.yawDegrees * kRadiansPerDegree), bullet(pose.position));
    hulls[i]->setWorldTransform(ship * btTransform(btQuaternion::getIdentity(), bullet(kHullCenter)));
    for (int side = 0; side < 2; ++side) {
      btVector3 center((side == 0 ? -1.0f : 1.0f) * kSensorCenter.x, kSensorCenter.y, kSensorCenter.z);
      sensors[i * 2 + side]->setWorldTransform(ship * btTransform(btQuaternion::getIdentity(), center));
    }
  }

  explicit RawSea(bool ballsMeet) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    btRigidBody& sea = add(shape<btBoxShape>(btVector3(300, 1, 300)), 0.0f, btCollisionObject::CF_STATIC_OBJECT,
                           kStatic, kKinematic | kDynamic);
    sea.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
    for (Vector3 v : land.vertices) landPoints.insert(landPoints.end(), {v.x, v.y, v.z});
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(land.triangles.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(land.triangles.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(land.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(landPoints.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    landArray.addIndexedMesh(part, PHY_INTEGER);
    btCollisionShape* island = shape<btBvhTriangleMeshShape>(&landArray, true);
    for (Vector3 at : kIslands) {
      add(island, 0.0f, btCollisionObject::CF_STATIC_OBJECT, kStatic, kKinematic | kDynamic)
          .setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet(at)));
    }
    btCollisionShape* range = shape<btSphereShape>(kBatteryRange);
    for (Vector3 at : kBatteries) {
      add(range, 0.0f, btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE, kStatic,
          kKinematic | kDynamic, 0, true)
          .setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet(at)));
    }
    btCollisionShape* hull = shape<btBoxShape>(bullet(kHull * 0.5f));
    btCollisionShape* sensor = shape<btCapsuleShapeX>(kSensorRadius, kSensorLength - 2 * kSensorRadius);
    for (int i = 0; i < kShips; ++i) {
      int owner = i + 1;
      hulls.push_back(&add(hull, 0.0f, btCollisionObject::CF_KINEMATIC_OBJECT, kKinematic, kAll, owner));
      for (int side = 0; side < 2; ++side) {
        sensors.push_back(&add(sensor, 0.0f,
                               btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
                               kKinematic, kAll, owner, true));
      }
      placeShip(i, 0);
    }
    btCollisionShape* sphere = shape<btSphereShape>(kBallRadius);
    btCollisionShape* reach = shape<btSphereShape>(kReachRadius);
    int ballMask = ballsMeet ? kAll : kStatic | kKinematic;
    for (int i = 0; i < kBalls; ++i) {
      int owner = 1000 + i;
      btRigidBody& ball = add(sphere, 1.0f, 0, kDynamic, ballMask, owner);
      Shot first = firstShot(i);
      ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet(first.position)));
      ball.setInterpolationWorldTransform(ball.getWorldTransform());
      ball.setLinearVelocity(bullet(first.velocity));
      // As our layer sets them: sweep past half the radius a step, with 0.9 of the radius.
      ball.setCcdMotionThreshold(kBallRadius * 0.5f);
      ball.setCcdSweptSphereRadius(kBallRadius * 0.9f);
      balls.push_back(&ball);
      reaches.push_back(&add(reach, 0.0f,
                             btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
                             kKinematic, kAll, owner));
    }
    for (int i = 0; i < 100; ++i) step();
  }

  void step() {
    ++steps;
    for (int i = 0; i < kShips; ++i) placeShip(i, steps);
    for (int i = 0; i < kBalls; ++i) {
      btRigidBody& ball = *balls[i];
      if (steps % kRefireSteps == i % kRefireSteps) {
        Shot next = shot(i, ++salvos[i], steps);
        ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet(next.position)));
        ball.setInterpolationWorldTransform(ball.getWorldTransform());
        ball.setLinearVelocity(bullet(next.velocity));
      }
      reaches[i]->setWorldTransform(ball.getWorldTransform());  // the trigger sphere rides along
    }
    world.stepSimulation(kStep, 0);
    // What any game must do to hear of contacts: walk the touching manifolds.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        if (manifold->getContactPoint(p).getDistance() <= PhysicsWorld::kTouchDistance) {
          ++touching;
          break;
        }
      }
    }
  }
};

void PhysicsStepThroughLayer(benchmark::State& state) {
  LayerSea sea(state.range(0) == 1);
  for (auto _ : state) sea.step();
  state.counters["bodies"] = static_cast<double>(sea.world.bodyCount());
  state.counters["projectiles"] = static_cast<double>(sea.world.projectileCount());
  state.counters["contacts"] = static_cast<double>(sea.world.contactCount());
}
BENCHMARK(PhysicsStepThroughLayer)->ArgName("balls_meet")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PhysicsStepRawBullet(benchmark::State& state) {
  RawSea sea(state.range(0) == 1);
  for (auto _ : state) sea.step();
  benchmark::DoNotOptimize(sea.touching);
  state.counters["bodies"] = static_cast<double>(sea.world.getNumCollisionObjects());
}
BENCHMARK(PhysicsStepRawBullet)->ArgName("balls_meet")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn in the same run, so the ratio is not skewed by what else
// the machine is doing at the time.
void PhysicsLayerOverRawBullet(benchmark::State& state) {
  LayerSea layer(state.range(0) == 1);
  RawSea raw(state.range(0) == 1);
  timeInTurn(state, [&] { layer.step(); }, [&] { raw.step(); });
}
BENCHMARK(PhysicsLayerOverRawBullet)->ArgName("balls_meet")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
