#include "platform/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/scene/SceneObject.h"

namespace bs {

namespace {
btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion toBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

const Collider* firstColliderOn(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (auto* collider = dynamic_cast<const Collider*>(component.get())) return collider;
  }
  return nullptr;
}
}  // namespace

PhysicsBody::PhysicsBody(Collider& collider, std::uint32_t id, std::uint32_t objectId)
    : collider_(&collider), object_(&collider.object()), objectHandle_(&collider.object()), id_(id),
      objectId_(objectId) {}

PhysicsBody::~PhysicsBody() = default;

PhysicsBody::Motion PhysicsBody::resolveMotion(Rigidbody* owner) const {
  if (!owner) return Motion::Static;
  switch (owner->kind) {
    case Rigidbody::Kind::Kinematic: return Motion::Kinematic;
    case Rigidbody::Kind::Dynamic:
      if (&owner->object() == object_ && firstColliderOn(*object_) == collider_ && !shape_.staticOnly) {
        return Motion::Dynamic;
      }
      return Motion::Kinematic;  // a part riding along with its object (or a mesh, which cannot fly)
    default: return Motion::Static;
  }
}

PhysicsBody::OwnerSettings PhysicsBody::settingsOf(const Rigidbody& owner) {
  return {owner.kind, owner.mass, owner.useGravity, owner.continuousCollision, owner.meetsDynamic};
}

bool PhysicsBody::stale(const PhysicsWorld& world) const {
  if (object_->parent() != parentSeen_) return true;
  if (collider_->isTrigger != trigger_) return true;
  if ((trigger_ && !collider_->meetsTriggers) != skipsTriggers_) return true;
  Rigidbody* owner = owner_.get();
  if (hadOwner_ && !owner) return true;
  if (owner) {
    if (!(settingsOf(*owner) == ownerSettings_)) return true;
  }
  if (!(collider_->shapeKey(world) == shapeKey_)) return true;
  return object_->transform().lossyScale() != scale_;
}

bool PhysicsBody::build(btDiscreteDynamicsWorld& bullet, const PhysicsWorld& world, Vector3 gravity,
                        std::string& error) {
  destroy(bullet);
  pending_ = false;
  Rigidbody* owner = object_->getComponentInParent<Rigidbody>();
  owner_ = Handle<Rigidbody>(owner);
  hadOwner_ = owner != nullptr;
  ownerSettings_ = owner ? settingsOf(*owner) : OwnerSettings{};
  parentSeen_ = object_->parent();
  trigger_ = collider_->isTrigger;
  skipsTriggers_ = trigger_ && !collider_->meetsTriggers;
  shapeKey_ = collider_->shapeKey(world);
  scale_ = object_->transform().lossyScale();

  shape_ = collider_->buildShape(scale_, world, error);
  failed_ = !shape_.shape;
  if (failed_) return false;
  if (owner && (owner->kind < Rigidbody::Kind::Static || owner->kind > Rigidbody::Kind::Dynamic)) {
    error = "the Rigidbody's kind must be 0 (static), 1 (kinematic) or 2 (dynamic); taken as static";
  }
  motion_ = resolveMotion(owner);
  if (owner && owner->kind == Rigidbody::Kind::Dynamic && shape_.staticOnly && &owner->object() == object_) {
    error = "a triangle mesh cannot be a dynamic body; it follows its object instead";
  }
  bool dynamic = motion_ == Motion::Dynamic;
  float mass = dynamic ? owner->mass : 0.0f;

  btVector3 inertia(0, 0, 0);
  if (dynamic) shape_.shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.shape.get(), inertia);
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  // Colliders sharing a Rigidbody never meet: the broad-phase filter compares this.
  body_->setUserIndex(owner ? static_cast<int>(owner->slotIndex()) + 1 : 0);

  int flags = body_->getCollisionFlags();
  if (motion_ == Motion::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (motion_ == Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body_->setCollisionFlags(flags);
  // Moving bodies stay awake so their overlaps are reported every step.
  if (motion_ != Motion::Static) body_->setActivationState(DISABLE_DEACTIVATION);

  posePosition_ = object_->transform().position();
  poseRotation_ = object_->transform().rotation();
  placeBody(posePosition_, poseRotation_);
  body_->setInterpolationWorldTransform(body_->getWorldTransform());

  int group = kStaticGroup;
  int mask = kKinematicGroup | kDynamicGroup;
  if (motion_ != Motion::Static) {
    group = motion_ == Motion::Dynamic ? kDynamicGroup : kKinematicGroup;
    mask = kStaticGroup | kKinematicGroup | kDynamicGroup;
    if (dynamic && !owner->meetsDynamic) mask &= ~kDynamicGroup;
  }
  bullet.addRigidBody(body_.get(), group, mask);

  if (dynamic) {
    applyGravity(gravity);
    body_->setLinearVelocity(toBullet(owner->velocity));
    if (owner->continuousCollision && shape_.smallestExtent > 0.0f) {
      body_->setCcdMotionThreshold(shape_.smallestExtent * 0.5f);
      body_->setCcdSweptSphereRadius(shape_.smallestExtent * 0.9f);
    }
  }
  return true;
}

void PhysicsBody::destroy(btDiscreteDynamicsWorld& bullet) {
  if (body_) bullet.removeRigidBody(body_.get());
  body_.reset();
  shape_ = {};
}

Vector3 PhysicsBody::scaledCenter(Quaternion rotation) const {
  return rotation * Vector3::scale(collider_->center, scale_);
}

void PhysicsBody::placeBody(Vector3 position, Quaternion rotation) {
  btTransform pose(toBullet(rotation), toBullet(position + scaledCenter(rotation)));
  body_->setWorldTransform(pose);
}

bool PhysicsBody::pushPose() {
  if (!body_) return false;
  const Transform& transform = object_->transform();
  Vector3 position = transform.position();
  Quaternion rotation = transform.rotation();
  if (position == posePosition_ && rotation == poseRotation_) return false;
  posePosition_ = position;
  poseRotation_ = rotation;
  placeBody(position, rotation);
  if (motion_ == Motion::Dynamic) {
    // Moved by code: a jump, not a sweep.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->activate(true);
  }
  return true;
}

void PhysicsBody::pullPose() {
  if (!body_ || motion_ != Motion::Dynamic) return;
  const btTransform& pose = body_->getWorldTransform();
  Quaternion rotation = fromBullet(pose.getRotation());
  Vector3 position = fromBullet(pose.getOrigin()) - scaledCenter(rotation);
  Transform& transform = object_->transform();
  transform.setPosition(position);
  transform.setRotation(rotation);
  // Read back, so a parent's rounding is not mistaken for code moving the object.
  posePosition_ = transform.position();
  poseRotation_ = transform.rotation();
  if (Rigidbody* owner = owner_.get()) owner->velocity = fromBullet(body_->getLinearVelocity());
}

void PhysicsBody::pushVelocity(Vector3 velocity) {
  if (!body_ || motion_ != Motion::Dynamic) return;
  body_->setLinearVelocity(toBullet(velocity));
  body_->activate(true);
}

void PhysicsBody::applyGravity(Vector3 gravity) {
  if (!body_ || motion_ != Motion::Dynamic) return;
  Rigidbody* owner = owner_.get();
  bool use = owner && owner->useGravity;
  body_->setFlags(use ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(use ? toBullet(gravity) : btVector3(0, 0, 0));
}

}  // namespace bs
