/*
 * Carries one collider between its scene object and the physics step. build() records the settings
 * it read, chooses a motion, makes the shape and, unless the body is a projectile, a Bullet body;
 * stale() later compares that record with the present. After that, poses pass both ways:
 * pushMovedPose() takes the transform to the body, while pullPose() and moveProjectile() write
 * results back. Each exchange also stores the pose and stamp, so the body's own writes are not
 * read as outside moves. The cached volume and bounds must change together with the pose, because
 * the overlap tests and rays read them.
 */
#include "platform/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"

namespace bs {

namespace {
btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion toBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The two libraries order the parts differently: btQuaternion takes x, y, z, w, while Quaternion's
// constructor takes w first.
Quaternion fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Component order matters here: the first collider found becomes the lead that moves a dynamic
// object, and the others ride along.
const Collider* firstColliderOn(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (const Collider* collider = Collider::of(*component)) return collider;
  }
  return nullptr;
}
}  // namespace

PhysicsBody::PhysicsBody(Collider& collider, std::uint32_t id, std::uint32_t objectId)
    : collider_(&collider), object_(&collider.object()), objectHandle_(&collider.object()), id_(id),
      objectId_(objectId) {}

// Defined here because the header only forward-declares btRigidBody, which unique_ptr must see
// whole to delete. destroy() has to run first, since nothing here takes the body out of Bullet's
// world.
PhysicsBody::~PhysicsBody() = default;

// A swept sphere that meets no other dynamic body needs no solver: the world flies it.
// Its parts must be convex shapes the exact tests know.
bool PhysicsBody::flies(const Rigidbody& owner) {
  if (owner.kind != Rigidbody::Kind::Dynamic || owner.meetsDynamic || !owner.continuousCollision) return false;
  // The sphere must come first on the Rigidbody's own object. With a box listed before it, the box
  // leads and the body goes to Bullet.
  if (!dynamic_cast<const SphereCollider*>(firstColliderOn(owner.object()))) return false;
  std::vector<const SceneObject*> stack{&owner.object()};
  while (!stack.empty()) {
    const SceneObject* at = stack.back();
    stack.pop_back();
    for (const auto& component : at->components()) {
      // One mesh collider on the object or at any depth below it keeps the body in Bullet.
      if (componentAs<const MeshCollider>(component.get())) return false;
    }
    for (const auto& child : at->children()) stack.push_back(child.get());
  }
  return true;
}

PhysicsBody::Motion PhysicsBody::resolveMotion(Rigidbody* owner) const {
  if (!owner) return Motion::Static;
  switch (owner->kind) {
    case Rigidbody::Kind::Kinematic: return Motion::Kinematic;
    case Rigidbody::Kind::Dynamic: {
      // The lead is the first collider on the Rigidbody's own object, provided its shape can move.
      // With a sphere and then a box there, the sphere leads and the box rides; a collider on a
      // child object rides too.
      bool lead = &owner->object() == object_ && firstColliderOn(*object_) == collider_ && !shape_.staticOnly;
      if (flies(*owner)) return lead ? Motion::Projectile : Motion::ProjectilePart;
      // Not the lead: a part riding along with its object (or a mesh, which cannot fly).
      return lead ? Motion::Dynamic : Motion::Kinematic;
    }
    default: return Motion::Static;
  }
}

// Velocity is left out on purpose: it changes as the body moves, and comparing it would rebuild
// the body again and again.
PhysicsBody::OwnerSettings PhysicsBody::settingsOf(const Rigidbody& owner) {
  return {owner.kind, owner.mass, owner.useGravity, owner.continuousCollision, owner.meetsDynamic};
}

bool PhysicsBody::stale(const PhysicsWorld& world, std::uint64_t stamp) const {
  if (object_->parent() != parentSeen_) return true;
  if (collider_->isTrigger != trigger_) return true;
  if ((trigger_ && !collider_->meetsTriggers) != skipsTriggers_) return true;
  Rigidbody* owner = owner_.get();
  // An empty handle after there was an owner means the Rigidbody is gone. One added later does not
  // show here; the world marks such bodies pending instead.
  if (hadOwner_ && !owner) return true;
  if (owner) {
    if (!(settingsOf(*owner) == ownerSettings_)) return true;
  }
  if (!(collider_->shapeKey(world) == shapeKey_)) return true;
  // A scale can only have changed with the chain's stamp.
  return stamp != stampSeen_ && object_->transform().lossyScale() != scale_;
}

bool PhysicsBody::build(btDiscreteDynamicsWorld& bullet, const PhysicsWorld& world, Vector3 gravity,
                        std::string& error) {
  // The old Bullet body points at the old shape, so it must go before shape_ is replaced below.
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
  // The settings above are recorded even on failure, so stale() stays false and the same bad shape
  // is not retried and logged at each step.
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
  // Bullet takes zero mass to mean a body that forces cannot move, which is what static and
  // kinematic bodies need.
  float mass = dynamic ? owner->mass : 0.0f;

  const Transform& transform = object_->transform();
  stampSeen_ = transform.chainStamp();
  posePosition_ = transform.position();
  poseRotation_ = transform.rotation();
  place(shape_.volume.placed(posePosition_ + scaledCenter(poseRotation_), poseRotation_));
  built_ = true;
  // Projectiles get no Bullet body, so they take their start velocity here. The reach covers this
  // volume alone until a flight widens it to take in the parts.
  if (projectile()) {
    velocity_ = owner->velocity;
    flightReach_ = volume_.reach();
    return true;
  }

  btVector3 inertia(0, 0, 0);
  if (dynamic) shape_.shape->calculateLocalInertia(mass, inertia);
  // No motion state is given: poses are exchanged by hand through placeBody() and pullPose().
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
  // Moving bodies stay awake so that Bullet keeps their bounds up to date when it steps.
  if (motion_ != Motion::Static) body_->setActivationState(DISABLE_DEACTIVATION);

  placeBody(posePosition_, poseRotation_);
  // The interpolation pose would otherwise stay at the construction default, the world's origin,
  // instead of where the body starts.
  body_->setInterpolationWorldTransform(body_->getWorldTransform());

  int group = kStaticGroup;
  int mask = kKinematicGroup | kDynamicGroup;
  if (motion_ != Motion::Static) {
    group = motion_ == Motion::Dynamic ? kDynamicGroup : kKinematicGroup;
    mask = kStaticGroup | kKinematicGroup | kDynamicGroup;
    // The mask goes from 7 to 3, leaving static and kinematic. Both sides must accept a pair, so
    // clearing the bit on one side is enough.
    if (dynamic && !owner->meetsDynamic) mask &= ~kDynamicGroup;
  }
  bullet.addRigidBody(body_.get(), group, mask);

  if (dynamic) {
    // This must follow addRigidBody, which gives a dynamic body the world's gravity and would
    // overwrite a setting made earlier.
    applyGravity(gravity);
    body_->setLinearVelocity(toBullet(owner->velocity));
    if (owner->continuousCollision && shape_.smallestExtent > 0.0f) {
      // Bullet sweeps the body only when it moves farther than the threshold in one step. An
      // extent of 0.4 gives a threshold of 0.2 and a swept sphere of radius 0.36.
      body_->setCcdMotionThreshold(shape_.smallestExtent * 0.5f);
      body_->setCcdSweptSphereRadius(shape_.smallestExtent * 0.9f);
    }
  }
  return true;
}

// The order is fixed: out of the world, then the body, then the shape it points at. Links to a
// carrier or parts are left alone, so the caller must undo them.
void PhysicsBody::destroy(btDiscreteDynamicsWorld& bullet) {
  if (body_) bullet.removeRigidBody(body_.get());
  body_.reset();
  shape_ = {};
  volume_ = {};
  built_ = false;
  bulletBoundsStale_ = false;
}

// Scale applies before rotation. A center of (0, 1, 0) at scale 2 is (0, 2, 0), and a half turn
// about z makes it (0, -2, 0).
Vector3 PhysicsBody::scaledCenter(Quaternion rotation) const {
  return rotation * Vector3::scale(collider_->center, scale_);
}

void PhysicsBody::placeBody(Vector3 position, Quaternion rotation) {
  btTransform pose(toBullet(rotation), toBullet(position + scaledCenter(rotation)));
  body_->setWorldTransform(pose);
}

bool PhysicsBody::pushMovedPose(std::uint64_t stamp) {
  const Transform& transform = object_->transform();
  stampSeen_ = stamp;
  Vector3 position = transform.position();
  Quaternion rotation = transform.rotation();
  // The stamp is kept even when the pose is the same, so a write that changed nothing is looked
  // into just once.
  if (position == posePosition_ && rotation == poseRotation_) return false;
  posePosition_ = position;
  poseRotation_ = rotation;
  place(shape_.volume.placed(position + scaledCenter(rotation), rotation));
  if (!body_) return true;
  placeBody(position, rotation);
  bulletBoundsStale_ = true;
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
  Vector3 center = fromBullet(pose.getOrigin());
  Transform& transform = object_->transform();
  // Undoes the offset placeBody() added: with a center offset of 1 up, a body at height 5 puts its
  // object at height 4.
  transform.setPosition(center - scaledCenter(rotation));
  transform.setRotation(rotation);
  // Read back, so a parent's rounding is not mistaken for code moving the object.
  posePosition_ = transform.position();
  poseRotation_ = transform.rotation();
  stampSeen_ = transform.chainStamp();
  place(shape_.volume.placed(center, rotation));
  if (Rigidbody* owner = owner_.get()) owner->velocity = fromBullet(body_->getLinearVelocity());
}

// A projectile keeps the value for its next flight; a Bullet body takes it at once and is woken.
// Other motions ignore it.
void PhysicsBody::pushVelocity(Vector3 velocity) {
  if (motion_ == Motion::Projectile) {
    velocity_ = velocity;
    return;
  }
  if (!body_ || motion_ != Motion::Dynamic) return;
  body_->setLinearVelocity(toBullet(velocity));
  body_->activate(true);
}

void PhysicsBody::applyGravity(Vector3 gravity) {
  if (!body_ || motion_ != Motion::Dynamic) return;
  Rigidbody* owner = owner_.get();
  bool use = owner && owner->useGravity;
  // The flag keeps a later change of the world's gravity from reaching this body; the zero below
  // clears what it already had.
  body_->setFlags(use ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(use ? toBullet(gravity) : btVector3(0, 0, 0));
}

// --- projectiles -----------------------------------------------------------------------------

// A projectile keeps its rotation in flight, so its volume and those of the parts on its
// own object keep their offsets from the object.
void PhysicsBody::moveProjectile(Vector3 center, Vector3 velocity) {
  Transform& transform = object_->transform();
  // Taken before volume_.center is overwritten, since the object, the bounds and the parts all
  // shift by this same amount.
  Vector3 moved = center - volume_.center;
  if (!object_->parent()) {  // a ball at the scene's root: its local position is its place
    transform.setLocalPosition(posePosition_ + moved);
    posePosition_ = transform.localPosition();
    stampSeen_ = transform.stamp();
  } else {
    transform.setPosition(posePosition_ + moved);
    posePosition_ = transform.position();
    stampSeen_ = transform.chainStamp();
  }
  volume_.center = center;
  low_ += moved;
  high_ += moved;
  velocity_ = velocity;
  if (Rigidbody* owner = owner_.get()) owner->velocity = velocity;
  for (PhysicsBody* part : parts_) {
    if (part->object_ != object_) {
      // A part on a child object reads its place from the transform chain, so the object must
      // already have been moved above.
      part->refreshVolume();
      continue;
    }
    part->volume_.center += moved;
    part->low_ += moved;
    part->high_ += moved;
    // Sharing the lead's pose and stamp keeps the next pushPose() from treating the flight as a
    // move by code.
    part->posePosition_ = posePosition_;
    part->stampSeen_ = stampSeen_;
  }
}

void PhysicsBody::refreshVolume() {
  if (!built_) return;
  const Transform& transform = object_->transform();
  stampSeen_ = transform.chainStamp();
  posePosition_ = transform.position();
  poseRotation_ = transform.rotation();
  place(shape_.volume.placed(posePosition_ + scaledCenter(poseRotation_), poseRotation_));
}

void PhysicsBody::place(const WorldVolume& volume) {
  volume_ = volume;
  volume_.bounds(low_, high_);
}

void PhysicsBody::attachTo(PhysicsBody& carrier) {
  if (carrier_ == &carrier) return;
  detachFromCarrier();
  carrier_ = &carrier;
  carrier.parts_.push_back(this);
}

void PhysicsBody::detachFromCarrier() {
  if (!carrier_) return;
  // Both ends hold plain pointers, so both must be cleared before either body is deleted.
  std::erase(carrier_->parts_, this);
  carrier_ = nullptr;
}

void PhysicsBody::detachParts() {
  // Clears the back link directly: detachFromCarrier() would erase from the very list this loop
  // walks.
  for (PhysicsBody* part : parts_) part->carrier_ = nullptr;
  parts_.clear();
}

}  // namespace bs
