#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace bs {

namespace {

// A pair is closer than this (world units) to count as touching.
constexpr float kTouchDistance = 0.01f;

// Group and mask as Bullet's default test, colliders of one Rigidbody never meet, and a
// trigger that skips triggers never meets another trigger.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    int ownerA = objectA->getUserIndex();
    if (ownerA != 0 && ownerA == objectB->getUserIndex()) return false;
    const auto* bodyA = static_cast<const PhysicsBody*>(objectA->getUserPointer());
    const auto* bodyB = static_cast<const PhysicsBody*>(objectB->getUserPointer());
    if (bodyA && bodyB && bodyA->trigger() && bodyB->trigger() && (bodyA->skipsTriggers() || bodyB->skipsTriggers())) {
      return false;
    }
    return true;
  }
};

// The nearest hit, optionally passing through triggers.
class NearestRayHit : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestRayHit(bool ignoreTriggers) : ignoreTriggers_(ignoreTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return !(ignoreTriggers_ && !object->hasContactResponse());
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  btVector3 normal{0, 0, 0};

 private:
  bool ignoreTriggers_;
};

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      bullet_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get())),
      filter_(std::make_unique<PairFilter>()) {
  bullet_->getPairCache()->setOverlapFilterCallback(filter_.get());
  bullet_->setGravity(btVector3(gravity_.x, gravity_.y, gravity_.z));
  // Static bodies get their bounds refreshed only when they move.
  bullet_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& body : bodies_) body->destroy(*bullet_);
  bodies_.clear();
}

void PhysicsWorld::attach(Engine& engine) {
  engine.setPhysics(this);
  engine.services().physics = this;
}

void PhysicsWorld::setGravity(Vector3 value) {
  if (!finite(value)) return;
  gravity_ = value;
  bullet_->setGravity(btVector3(value.x, value.y, value.z));
  for (auto& body : bodies_) {
    if (!body->dead()) body->applyGravity(value);
  }
}

void PhysicsWorld::defineMesh(std::string name, TriangleMesh mesh) { meshes_[std::move(name)] = std::move(mesh); }

const TriangleMesh* PhysicsWorld::mesh(std::string_view name) const {
  auto found = meshes_.find(name);
  return found == meshes_.end() ? nullptr : &found->second;
}

std::size_t PhysicsWorld::bodyCount() const {
  return static_cast<std::size_t>(std::count_if(bodies_.begin(), bodies_.end(),
                                                [](const auto& body) { return !body->dead() && body->live(); }));
}

// --- membership ------------------------------------------------------------------------

std::uint32_t PhysicsWorld::objectIdFor(SceneObject& object) {
  auto [entry, added] = objectIds_.try_emplace(&object, ObjectEntry{nextObjectId_, 0});
  if (added) ++nextObjectId_;
  ++entry->second.bodies;
  return entry->second.id;
}

void PhysicsWorld::releaseObjectId(SceneObject& object) {
  auto found = objectIds_.find(&object);
  if (found != objectIds_.end() && --found->second.bodies <= 0) objectIds_.erase(found);
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (byCollider_.count(&collider)) return;
  auto body = std::make_unique<PhysicsBody>(collider, nextBodyId_++, objectIdFor(collider.object()));
  byCollider_[&collider] = body.get();
  bodies_.push_back(std::move(body));
}

void PhysicsWorld::releaseBody(PhysicsBody& body) {
  if (Rigidbody* lead = body.leadOf()) leads_.erase(lead);
  std::erase_if(leads_, [&](const auto& entry) { return entry.second == &body; });
  body.destroy(*bullet_);
  byCollider_.erase(&body.collider());
  releaseObjectId(body.object());
  body.markDead();
  needsCompact_ = true;
}

void PhysicsWorld::dropCollider(Collider& collider, bool destroyed) {
  SceneObject& object = collider.object();
  if (auto found = byCollider_.find(&collider); found != byCollider_.end()) releaseBody(*found->second);
  if (!destroyed || objectIds_.count(&object)) return;
  // The object's last collider is going: overlaps it had end now, while both objects exist.
  std::vector<SceneObject*> others = contacts_.forget(object);
  if (!object.removed()) return;  // the whole scene is going
  std::vector<Handle<SceneObject>> handles(others.begin(), others.end());
  for (const Handle<SceneObject>& other : handles) {
    if (SceneObject* alive = other.get()) tellExitNow(*alive, object);
  }
}

void PhysicsWorld::tellExitNow(SceneObject& self, SceneObject& other) {
  std::vector<Handle<Component>> components;
  for (const auto& component : self.components()) components.emplace_back(component.get());
  for (const Handle<Component>& handle : components) {
    Component* c = handle.get();
    if (!c || !c->created() || self.removed() || !self.activeInHierarchy()) continue;
    self.scene().invoke(*c, "onTriggerExit", [&] { c->onTriggerExit(other); });
  }
}

void PhysicsWorld::rigidbodyChanged(Rigidbody& rigidbody) {
  leads_.erase(&rigidbody);
  std::vector<const SceneObject*> stack{&rigidbody.object()};
  while (!stack.empty()) {
    const SceneObject* at = stack.back();
    stack.pop_back();
    for (const auto& component : at->components()) {
      auto* collider = dynamic_cast<const Collider*>(component.get());
      if (!collider) continue;
      if (auto found = byCollider_.find(collider); found != byCollider_.end()) found->second->markPending();
    }
    for (const auto& child : at->children()) stack.push_back(child.get());
  }
}

void PhysicsWorld::pushVelocity(Rigidbody& rigidbody) {
  if (auto found = leads_.find(&rigidbody); found != leads_.end()) found->second->pushVelocity(rigidbody.velocity);
}

// --- the step ------------------------------------------------------------------------

void PhysicsWorld::buildBody(PhysicsBody& body) {
  if (Rigidbody* lead = body.leadOf()) leads_.erase(lead);
  std::string error;
  body.build(*bullet_, *this, gravity_, error);
  if (!error.empty()) {
    body.object().scene().log().error(body.collider().typeName() + " on '" + body.object().path() + "': " + error);
  }
  if (Rigidbody* lead = body.leadOf()) leads_[lead] = &body;
}

void PhysicsWorld::sync(bool forRay) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& body = *bodies_[i];
    if (body.dead()) continue;
    SceneObject& object = body.object();
    if (object.removed() || !object.activeInHierarchy()) {
      // Gone from the world from now on; the missing pair reports the exit.
      releaseBody(body);
      continue;
    }
    if (body.pending() || body.stale(*this)) {
      buildBody(body);
      continue;
    }
    bool moved = body.pushPose();
    if (moved && (forRay || body.motion() == PhysicsBody::Motion::Static)) bullet_->updateSingleAabb(body.body());
  }
}

void PhysicsWorld::compact() {
  if (!needsCompact_) return;
  std::erase_if(bodies_, [](const auto& body) { return body->dead(); });
  needsCompact_ = false;
}

void PhysicsWorld::pullDynamic() {
  for (auto& body : bodies_) {
    if (!body->dead() && body->motion() == PhysicsBody::Motion::Dynamic) body->pullPose();
  }
}

void PhysicsWorld::gatherContacts() {
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    int points = manifold->getNumContacts();
    bool touching = false;
    for (int p = 0; p < points && !touching; ++p) touching = manifold->getContactPoint(p).getDistance() <= kTouchDistance;
    if (!touching) continue;
    auto* a = static_cast<PhysicsBody*>(manifold->getBody0()->getUserPointer());
    auto* b = static_cast<PhysicsBody*>(manifold->getBody1()->getUserPointer());
    if (!a || !b) continue;
    contacts_.add(a->objectId(), a->object(), a->objectHandle(), b->objectId(), b->object(), b->objectHandle(),
                  a->trigger() || b->trigger());
  }
  contacts_.finish(events_);
}

void PhysicsWorld::step(Scene&, float seconds) {
  sync(false);
  compact();
  if (seconds > 0.0f && std::isfinite(seconds)) bullet_->stepSimulation(seconds, 0);
  pullDynamic();
  gatherContacts();
}

void PhysicsWorld::takeEvents(std::vector<ContactEvent>& out) {
  out.insert(out.end(), events_.begin(), events_.end());
  events_.clear();
}

// --- rays ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                Triggers triggers) {
  Vector3 unit = direction.normalized();
  if (!finite(origin) || !finite(unit) || unit.lengthSquared() == 0.0f || !(maxDistance > 0.0f) ||
      !std::isfinite(maxDistance)) {
    return std::nullopt;
  }
  sync(true);
  btVector3 from(origin.x, origin.y, origin.z);
  Vector3 end = origin + unit * maxDistance;
  btVector3 to(end.x, end.y, end.z);
  NearestRayHit result(triggers == Triggers::Ignore);
  bullet_->rayTest(from, to, result);
  if (!result.hasHit()) return std::nullopt;
  auto* body = static_cast<PhysicsBody*>(result.m_collisionObject->getUserPointer());
  if (!body || body->dead()) return std::nullopt;
  RaycastHit hit;
  hit.object = &body->object();
  hit.collider = &body->collider();
  hit.distance = result.m_closestHitFraction * maxDistance;
  hit.point = origin + unit * hit.distance;
  btVector3 n = result.normal.fuzzyZero() ? result.normal : result.normal.normalized();
  hit.normal = {n.x(), n.y(), n.z()};
  return hit;
}

}  // namespace bs
