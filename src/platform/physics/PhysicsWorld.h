#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/physics/BoundsIndex.h"
#include "platform/physics/MeshPatch.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/scene/PhysicsStep.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
struct btBroadphasePair;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace bs {

class Collider;
class Engine;
class PhysicsBody;
class Rigidbody;
class SceneObject;

// The physics of the running scene. Colliders and Rigidbodies join it while they are
// active; each fixed step it reads the bodies that moved from their transforms, steps
// Bullet when it has dynamic bodies to move, flies the projectiles (swept spheres that meet
// no other dynamic body: cannonballs) itself, and turns the touching pairs into trigger and
// collision events, delivered by the scene after the step.
//
// The pairs whose bounds meet come from a list of the bodies' bounds sorted along x (see
// BoundsIndex). Whether such a pair touches is a fresh test of the two volumes where they
// stand (see OverlapTest), except for the solid pairs of Bullet's own dynamic bodies,
// whose contacts Bullet's solver works from: Bullet is stepped only when there are any.
//
// Trigger overlaps report enter on the first step, stay on every later step, exit on the
// first step without overlap. Exit is also reported when either side is deactivated or
// removed; when an object is destroyed before the next step could report it (removed in a
// frame call, say), the other side hears the exit at once, at its removal.
//
// The world must outlive the scenes that use it: create it before the Engine.
class PhysicsWorld : public PhysicsStep {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // Becomes the engine's physics step and its services' physics world.
  void attach(Engine& engine);

  Vector3 gravity() const { return gravity_; }
  // Units per second squared; default (0, -9.81, 0). A vector that is not finite is
  // refused (std::invalid_argument) and the gravity stays as it was.
  void setGravity(Vector3 value);

  void step(Scene& scene, float seconds) override;
  void takeEvents(std::vector<ContactEvent>& out) override;

  enum class Triggers { Hit, Ignore };
  // The first collider along the ray within maxDistance. Colliders the ray starts inside
  // are not hit (a ship's own hull), except triangle meshes, which are surfaces. Rays see
  // every body as it stands now, moved or spawned since the last step included.
  std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                    Triggers triggers = Triggers::Hit);

  // Meshes MeshCollider::shapeName refers to (island shapes made in code, say).
  void defineMesh(std::string name, TriangleMesh mesh);
  const TriangleMesh* mesh(std::string_view name) const;

  std::size_t bodyCount() const;
  std::size_t contactCount() const { return contacts_.contactCount(); }
  std::size_t projectileCount() const { return projectiles_.size(); }

  static constexpr float kTouchDistance = 0.01f;  // world units: closer than this counts as touching

  // --- called by the components ------------------------------------------------------
  void addCollider(Collider& collider);
  // Deactivated (destroyed false) or going away (destroyed true).
  void dropCollider(Collider& collider, bool destroyed);
  // A Rigidbody came, went or changed: the colliders under it are rebuilt.
  void rigidbodyChanged(Rigidbody& rigidbody);
  void pushVelocity(Rigidbody& rigidbody);

 private:
  enum class Checks { Poses, Settings };
  void sync(Checks checks);
  void buildBody(PhysicsBody& body);
  void releaseBody(PhysicsBody& body);
  void compact();
  void refreshProjectiles();
  void unhang(PhysicsBody& body);
  void pullDynamic();
  void flyProjectiles(float seconds);
  void flyProjectile(PhysicsBody& lead, float seconds);
  void giveBulletBounds();
  void refreshIndex();
  static bool mayPair(const PhysicsBody& a, const PhysicsBody& b);
  static bool solverPair(const PhysicsBody& a, const PhysicsBody& b);
  void gatherContacts();
  bool solverTouches(const btBroadphasePair& pair);
  void addContact(const PhysicsBody& a, const PhysicsBody& b);
  void tellExitNow(SceneObject& self, SceneObject& other);
  std::uint32_t objectIdFor(SceneObject& object);
  void releaseObjectId(SceneObject& object);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> bullet_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  struct Scratch;  // Bullet's arrays, reused from step to step
  std::unique_ptr<Scratch> scratch_;

  // In creation order, which is also the order everything is done in.
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::unordered_map<const Collider*, PhysicsBody*> byCollider_;
  std::unordered_map<const Rigidbody*, PhysicsBody*> leads_;
  struct ObjectEntry {
    std::uint32_t id;
    int bodies;
  };
  std::unordered_map<const SceneObject*, ObjectEntry> objectIds_;
  std::uint32_t nextBodyId_ = 1;
  std::uint32_t nextObjectId_ = 1;
  bool needsCompact_ = false;
  // What the last sync saw: the latest transform stamp, and whether bodies came or went since.
  std::uint64_t syncedThrough_ = 0;
  bool membershipChanged_ = true;
  int simulated_ = 0;  // bodies Bullet moves; none, and Bullet is not stepped at all
  // Projectiles in the order they were built, each with the parts riding it, and parts
  // built before their projectile.
  std::vector<PhysicsBody*> projectiles_;
  std::vector<PhysicsBody*> waitingParts_;
  bool projectilesChanged_ = false;
  std::vector<PhysicsBody*> candidates_;  // what a projectile or a ray may meet
  std::vector<MeshPatch> patches_;        // mesh land near a projectile, reused
  std::vector<int> patchOf_;              // per candidate, its patch or -1
  std::vector<char> leadTouched_;         // per candidate: a trigger the lead touches
  BoundsIndex reachable_{kTouchDistance * 0.5f};  // every body but the projectiles
  bool reachableChanged_ = true;
  bool boundsMoved_ = true;  // bodies synced or pulled since the index last read their bounds

  ContactTracker contacts_;
  std::vector<ContactEvent> events_;
  std::map<std::string, TriangleMesh, std::less<>> meshes_;
};

}  // namespace bs
