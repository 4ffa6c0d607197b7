#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Handle.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace bs {

class PhysicsWorld;
class SceneObject;

// The Bullet side of one collider: its shape and body, how it moves, and the last pose
// exchanged with its object's transform.
class PhysicsBody {
 public:
  enum class Motion { Static, Kinematic, Dynamic };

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
  // The Rigidbody whose dynamic body this is, else null.
  Rigidbody* leadOf() const { return motion_ == Motion::Dynamic ? owner_.get() : nullptr; }
  btRigidBody* body() const { return body_.get(); }
  bool live() const { return body_ != nullptr; }
  // Waiting for its first build, or told to rebuild.
  bool pending() const { return pending_; }
  void markPending() { pending_ = true; }
  // Dropped from the world; the body is deleted at the next tidy-up.
  bool dead() const { return dead_; }
  void markDead() { dead_ = true; }

  // True when what the body was built from changed: owner, settings, shape, scale, parent.
  bool stale(const PhysicsWorld& world) const;
  // (Re)builds the Bullet body in the world. False with `error` when the collider's
  // settings give no usable shape; the body then stays out of the world until they change.
  bool build(btDiscreteDynamicsWorld& bullet, const PhysicsWorld& world, Vector3 gravity, std::string& error);
  void destroy(btDiscreteDynamicsWorld& bullet);

  // Object to Bullet: kinematic and static bodies follow their transform; a dynamic body
  // is moved only when code moved its object since the last step. True when it moved.
  bool pushPose();
  // Bullet to object, for dynamic bodies, with the velocity into the Rigidbody.
  void pullPose();
  void pushVelocity(Vector3 velocity);
  void applyGravity(Vector3 gravity);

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
  Motion resolveMotion(Rigidbody* owner) const;
  void placeBody(Vector3 position, Quaternion rotation);
  Vector3 scaledCenter(Quaternion rotation) const;

  Collider* collider_;
  SceneObject* object_;
  Handle<SceneObject> objectHandle_;
  std::uint32_t id_;
  std::uint32_t objectId_;
  Motion motion_ = Motion::Static;
  bool trigger_ = false;
  bool skipsTriggers_ = false;

  Handle<Rigidbody> owner_;
  bool hadOwner_ = false;
  OwnerSettings ownerSettings_;
  const SceneObject* parentSeen_ = nullptr;
  ShapeKey shapeKey_;
  Vector3 scale_;
  bool failed_ = false;  // the last build gave no shape
  bool pending_ = true;
  bool dead_ = false;

  BuiltShape shape_;
  std::unique_ptr<btRigidBody> body_;
  Vector3 posePosition_;  // the object's world pose as last exchanged
  Quaternion poseRotation_;
};

}  // namespace bs
