#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BoundsIndex.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldVolume.h"
#include "platform/scene/Handle.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace bs {

class PhysicsWorld;
class SceneObject;

// One collider in the world: its shape, how it moves, its volume where it stands now and
// the last pose exchanged with its object's transform.
//
// Static, kinematic and dynamic bodies are Bullet bodies. A projectile is a dynamic body
// light enough to need no Bullet body at all: a sphere that meets no other dynamic body
// (cannonballs), flown and swept by the world itself; the other colliders under its
// Rigidbody ride along with it as projectile parts.
class PhysicsBody {
 public:
  enum class Motion { Static, Kinematic, Dynamic, Projectile, ProjectilePart };

  // Broad-phase groups: everything meets everything except static with static.
  static constexpr int kStaticGroup = 1;
  static constexpr int kKinematicGroup = 2;
  static constexpr int kDynamicGroup = 4;

  PhysicsBody(Collider& collider, std::uint32_t id, std::uint32_t objectId);
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  ~PhysicsBody();

  Collider& collider() const { return *collider_; }
  SceneObject& object() const { return *object_; }
  const Handle<SceneObject>& objectHandle() const { return objectHandle_; }
  std::uint32_t id() const { return id_; }
  std::uint32_t objectId() const { return objectId_; }
  Motion motion() const { return motion_; }
  bool trigger() const { return trigger_; }
  // A trigger that skips other triggers.
  bool skipsTriggers() const { return skipsTriggers_; }
  // Under a dynamic Rigidbody (its body or a part riding it).
  bool underDynamic() const { return ownerSettings_.kind == Rigidbody::Kind::Dynamic && hadOwner_; }
  // Under a dynamic Rigidbody that passes through other dynamic bodies and their parts.
  bool skipsDynamic() const { return underDynamic() && !ownerSettings_.meetsDynamic; }
  // A solid body Bullet moves: its solid pairs are Bullet's contacts, every other pair is
  // decided by the exact overlap test.
  bool simulated() const { return motion_ == Motion::Dynamic && !trigger_; }
  bool projectile() const { return motion_ == Motion::Projectile || motion_ == Motion::ProjectilePart; }
  // The Rigidbody whose dynamic body (Bullet's, or a projectile) this is, else null.
  Rigidbody* leadOf() const {
    return motion_ == Motion::Dynamic || motion_ == Motion::Projectile ? owner_.get() : nullptr;
  }
  Rigidbody* owner() const { return owner_.get(); }
  btRigidBody* body() const { return body_.get(); }
  bool live() const { return built_; }
  // Waiting for its first build, or told to rebuild.
  bool pending() const { return pending_; }
  void markPending() { pending_ = true; }
  // Dropped from the world; the body is deleted at the next tidy-up.
  bool dead() const { return dead_; }
  void markDead() { dead_ = true; }

  const WorldVolume& volume() const { return volume_; }
  // World-aligned bounds of the volume.
  Vector3 low() const { return low_; }
  Vector3 high() const { return high_; }
  // Moved since Bullet last had its bounds (they matter only when Bullet steps).
  bool bulletBoundsStale() const { return bulletBoundsStale_; }
  void bulletBoundsTaken() { bulletBoundsStale_ = false; }

  // True when what the body was built from changed: owner, settings, shape, scale, parent.
  // `stamp` is the object's transform chain stamp now.
  bool stale(const PhysicsWorld& world, std::uint64_t stamp) const;
  // (Re)builds the body, into Bullet unless it is a projectile. False with `error` when the
  // collider's settings give no usable shape; the body then stays out of the world until
  // they change.
  bool build(btDiscreteDynamicsWorld& bullet, const PhysicsWorld& world, Vector3 gravity, std::string& error);
  void destroy(btDiscreteDynamicsWorld& bullet);

  // Object to body, when the transform's chain stamp differs from the one last seen: static
  // and kinematic bodies follow it; dynamic bodies and projectiles jump there (moved by
  // code). True when the pose changed. Most bodies have not moved: that test is inline.
  bool pushPose(std::uint64_t stamp) { return built_ && stamp != stampSeen_ && pushMovedPose(stamp); }
  // Bullet to object, for Bullet's dynamic bodies, with the velocity into the Rigidbody.
  void pullPose();
  void pushVelocity(Vector3 velocity);
  void applyGravity(Vector3 gravity);

  // --- projectiles -------------------------------------------------------------------------
  Vector3 velocity() const { return velocity_; }
  bool fallsUnderGravity() const { return ownerSettings_.useGravity; }
  // Where the projectile's sphere ends the step: its object and parts follow, and the
  // Rigidbody gets the velocity.
  void moveProjectile(Vector3 center, Vector3 velocity);
  // Parts: the projectile they ride, and the parts riding a projectile.
  PhysicsBody* carrier() const { return carrier_; }
  const std::vector<PhysicsBody*>& parts() const { return parts_; }
  void attachTo(PhysicsBody& carrier);
  void detachParts();
  void detachFromCarrier();
  // Takes the volume from the object's transform as it stands.
  void refreshVolume();
  // How far the projectile and its parts reach from its center, as of its last flight.
  float flightReach() const { return flightReach_; }
  void setFlightReach(float reach) { flightReach_ = reach; }
  // What lay along its way at its last search of the world's bounds.
  BoundsIndex::Nearby& nearby() { return nearby_; }

 private:
  struct OwnerSettings {
    Rigidbody::Kind kind = Rigidbody::Kind::Static;
    float mass = 0.0f;
    bool useGravity = false;
    bool continuous = false;
    bool meetsDynamic = true;
    bool operator==(const OwnerSettings&) const = default;
  };
  static OwnerSettings settingsOf(const Rigidbody& owner);
  static bool flies(const Rigidbody& owner);
  Motion resolveMotion(Rigidbody* owner) const;
  bool pushMovedPose(std::uint64_t stamp);
  void placeBody(Vector3 position, Quaternion rotation);
  void place(const WorldVolume& volume);
  Vector3 scaledCenter(Quaternion rotation) const;

  // What every step reads first, together.
  Collider* collider_;
  SceneObject* object_;
  std::uint64_t stampSeen_ = 0;  // the transform's chain stamp as last exchanged
  Motion motion_ = Motion::Static;
  bool trigger_ = false;
  bool skipsTriggers_ = false;
  bool hadOwner_ = false;
  bool failed_ = false;  // the last build gave no shape
  bool pending_ = true;
  bool dead_ = false;
  bool built_ = false;
  bool bulletBoundsStale_ = false;
  OwnerSettings ownerSettings_;
  Handle<Rigidbody> owner_;
  const SceneObject* parentSeen_ = nullptr;
  ShapeKey shapeKey_;
  Vector3 scale_;

  Handle<SceneObject> objectHandle_;
  std::uint32_t id_;
  std::uint32_t objectId_;
  WorldVolume volume_;
  Vector3 low_;
  Vector3 high_;
  Vector3 posePosition_;  // the object's world pose as last exchanged
  Quaternion poseRotation_;
  Vector3 velocity_;
  float flightReach_ = 0.0f;
  PhysicsBody* carrier_ = nullptr;
  std::vector<PhysicsBody*> parts_;
  BoundsIndex::Nearby nearby_;

  BuiltShape shape_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace bs
