#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/OverlapTest.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereSweep.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace bs {

namespace {

constexpr float kTouchDistance = PhysicsWorld::kTouchDistance;
// A projectile stops this far short of what it strikes (world units), so that it starts
// the next step outside it.
constexpr float kSkin = 0.001f;
// How many times a projectile may strike and slide on within one step.
constexpr int kSlides = 3;
// A projectile's search of the world's bounds covers its next few steps' way and this
// much round it (world units); it searches again when its box leaves what was searched.
constexpr float kSearchAheadSteps = 6.0f;
constexpr float kSearchGrowth = 2.0f;

PhysicsBody* bodyOf(const btBroadphaseProxy* proxy) {
  return static_cast<PhysicsBody*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// Whether two bodies may meet at all, besides the groups: a trigger that skips triggers
// never meets another trigger, and a body that passes through dynamic bodies passes
// through everything riding on them too.
bool mayMeet(const PhysicsBody& a, const PhysicsBody& b) {
  if (a.trigger() && b.trigger() && (a.skipsTriggers() || b.skipsTriggers())) return false;
  return !((a.skipsDynamic() && b.underDynamic()) || (b.skipsDynamic() && a.underDynamic()));
}

// Group and mask as Bullet's default test, colliders of one Rigidbody never meet, and the
// rules of mayMeet.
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
    return !bodyA || !bodyB || mayMeet(*bodyA, *bodyB);
  }
};

// Bullet's contact generation runs only for the solid pairs of the bodies it moves, where
// its solver needs contact points; every other pair is decided by the exact overlap test.
class SolverDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    const auto* bodyA = static_cast<const PhysicsBody*>(a->getUserPointer());
    const auto* bodyB = static_cast<const PhysicsBody*>(b->getUserPointer());
    if (!bodyA || !bodyB || bodyA->trigger() || bodyB->trigger()) return false;
    if (!bodyA->simulated() && !bodyB->simulated()) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether the object and everything above it is active, and the largest transform stamp
// along the way: one walk up for both.
bool activeWithStamp(const SceneObject& object, std::uint64_t& stamp) {
  stamp = 0;
  for (const SceneObject* at = &object; at; at = at->parent()) {
    if (!at->activeSelf()) return false;
    stamp = std::max(stamp, at->transform().stamp());
  }
  return true;
}

}  // namespace

struct PhysicsWorld::Scratch {
  btManifoldArray manifolds;
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<SolverDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      bullet_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get())),
      filter_(std::make_unique<PairFilter>()),
      scratch_(std::make_unique<Scratch>()) {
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
  if (!finite(value)) throw std::invalid_argument("physics setting gravity: expected a finite vector in units/s²");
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
  membershipChanged_ = true;
  if (byCollider_.count(&collider)) return;
  auto body = std::make_unique<PhysicsBody>(collider, nextBodyId_++, objectIdFor(collider.object()));
  byCollider_[&collider] = body.get();
  bodies_.push_back(std::move(body));
}

void PhysicsWorld::releaseBody(PhysicsBody& body) {
  if (Rigidbody* lead = body.leadOf()) {
    leads_.erase(lead);
  } else if (body.motion() == PhysicsBody::Motion::Dynamic || body.motion() == PhysicsBody::Motion::Projectile) {
    std::erase_if(leads_, [&](const auto& entry) { return entry.second == &body; });  // its Rigidbody went first
  }
  if (body.motion() == PhysicsBody::Motion::Projectile) projectilesChanged_ = true;
  if (!body.projectile()) reachableChanged_ = true;
  unhang(body);
  body.destroy(*bullet_);
  byCollider_.erase(&body.collider());
  releaseObjectId(body.object());
  body.markDead();
  needsCompact_ = true;
}

void PhysicsWorld::dropCollider(Collider& collider, bool destroyed) {
  membershipChanged_ = true;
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
  membershipChanged_ = true;
  leads_.erase(&rigidbody);
  std::vector<const SceneObject*> stack{&rigidbody.object()};
  while (!stack.empty()) {
    const SceneObject* at = stack.back();
    stack.pop_back();
    for (const auto& component : at->components()) {
      const Collider* collider = Collider::of(*component);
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
  bool wasGround = body.live() && !body.projectile();
  if (body.motion() == PhysicsBody::Motion::Projectile && body.live()) std::erase(projectiles_, &body);
  unhang(body);
  std::string error;
  body.build(*bullet_, *this, gravity_, error);
  if (!error.empty()) {
    body.object().scene().log().error(body.collider().typeName() + " on '" + body.object().path() + "': " + error);
  }
  if (Rigidbody* lead = body.leadOf()) leads_[lead] = &body;
  if (body.live() && body.motion() == PhysicsBody::Motion::Projectile) {
    projectiles_.push_back(&body);
    projectilesChanged_ = true;  // parts built before it wait for it
  }
  if (body.live() && body.motion() == PhysicsBody::Motion::ProjectilePart) waitingParts_.push_back(&body);
  if (wasGround || (body.live() && !body.projectile())) reachableChanged_ = true;
}

// A body taken off whatever it rode, and its parts put back to wait for a projectile.
void PhysicsWorld::unhang(PhysicsBody& body) {
  for (PhysicsBody* part : body.parts()) waitingParts_.push_back(part);
  if (!body.parts().empty()) projectilesChanged_ = true;
  body.detachParts();
  body.detachFromCarrier();
}

// Bodies whose transforms did not change since the last exchange cost a stamp comparison.
// A ray needs every body where it stands, but settings edited since the step can wait for
// the next one.
void PhysicsWorld::sync(Checks checks) {
  int simulated = 0;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& body = *bodies_[i];
    if (body.dead()) continue;
    SceneObject& object = body.object();
    std::uint64_t stamp = 0;
    if (object.removed() || !activeWithStamp(object, stamp)) {
      // Gone from the world from now on; the missing pair reports the exit.
      releaseBody(body);
      continue;
    }
    if (body.pending() || (checks == Checks::Settings && body.stale(*this, stamp))) {
      buildBody(body);
    } else {
      body.pushPose(stamp);
    }
    if (body.motion() == PhysicsBody::Motion::Dynamic && body.live()) ++simulated;
  }
  simulated_ = simulated;
  refreshProjectiles();  // before compact: it drops the bodies that are about to go
  compact();
  membershipChanged_ = false;
  boundsMoved_ = true;
  syncedThrough_ = Transform::latestStamp();
}

void PhysicsWorld::compact() {
  if (!needsCompact_) return;
  std::erase_if(bodies_, [](const auto& body) { return body->dead(); });
  needsCompact_ = false;
}

// Drops the projectiles that went and hangs each waiting part on its projectile.
void PhysicsWorld::refreshProjectiles() {
  if (!projectilesChanged_ && waitingParts_.empty()) return;
  if (projectilesChanged_) {
    std::erase_if(projectiles_, [](const PhysicsBody* lead) { return lead->dead(); });
    projectilesChanged_ = false;
  }
  std::erase_if(waitingParts_, [&](PhysicsBody* part) {
    if (part->dead() || !part->live() || part->motion() != PhysicsBody::Motion::ProjectilePart || part->carrier()) {
      return true;
    }
    auto lead = leads_.find(part->owner());
    if (lead == leads_.end() || lead->second->motion() != PhysicsBody::Motion::Projectile) return false;
    part->attachTo(*lead->second);
    return true;
  });
}

void PhysicsWorld::pullDynamic() {
  if (simulated_ == 0) return;
  boundsMoved_ = true;
  for (auto& body : bodies_) {
    if (!body->dead() && body->motion() == PhysicsBody::Motion::Dynamic) body->pullPose();
  }
}

// Bullet's bounds of the bodies that moved, before Bullet steps.
void PhysicsWorld::giveBulletBounds() {
  for (const auto& body : bodies_) {
    if (body->dead() || !body->bulletBoundsStale()) continue;
    bullet_->updateSingleAabb(body->body());
    body->bulletBoundsTaken();
  }
}

void PhysicsWorld::refreshIndex() {
  // Bounds change only where bodies are synced or pulled from Bullet: a ray cast after the
  // step, with nothing moved since, finds the index as the step left it.
  if (!reachableChanged_ && !boundsMoved_) return;
  boundsMoved_ = false;
  if (reachableChanged_) {
    reachableChanged_ = false;
    reachable_.clear();
    for (const auto& body : bodies_) {
      if (!body->dead() && body->live() && !body->projectile()) reachable_.add(*body);
    }
  }
  reachable_.refresh();
}

void PhysicsWorld::flyProjectiles(float seconds) {
  for (PhysicsBody* lead : projectiles_) {
    if (!lead->dead() && lead->live()) flyProjectile(*lead, seconds);
  }
}

// Under gravity by the same semi-implicit Euler step Bullet takes, swept through the step:
// it stops short of the first solid body in its way, loses the speed it had into that
// body (no bounce) and slides on with the rest. Then every part of it, at its new place,
// is tested against what lies along its way.
void PhysicsWorld::flyProjectile(PhysicsBody& lead, float seconds) {
  const WorldVolume& sphere = lead.volume();
  Vector3 from = sphere.center;
  Vector3 velocity = lead.velocity();
  if (lead.fallsUnderGravity()) velocity += gravity_ * seconds;
  Vector3 motion = velocity * seconds;
  float reach = sphere.reach();
  for (const PhysicsBody* part : lead.parts()) {
    reach = std::max(reach, Vector3::distance(part->volume().center, from) + part->volume().reach());
  }
  lead.setFlightReach(reach);
  Vector3 to = from + motion;
  float margin = reach + kTouchDistance;
  Vector3 low{std::min(from.x, to.x) - margin, std::min(from.y, to.y) - margin, std::min(from.z, to.z) - margin};
  Vector3 high{std::max(from.x, to.x) + margin, std::max(from.y, to.y) + margin, std::max(from.z, to.z) + margin};
  candidates_.clear();
  reachable_.findAlong(low, high, motion * kSearchAheadSteps, kSearchGrowth, lead.nearby(), candidates_);
  if (candidates_.empty()) {  // open air: nothing to strike or touch
    lead.moveProjectile(to, velocity);
    return;
  }
  // Mesh land along the way: its triangles there, gathered once for every test below.
  std::size_t patches = 0;
  patchOf_.assign(candidates_.size(), -1);
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    if (candidates_[i]->volume().kind != WorldVolume::Kind::Mesh) continue;
    if (patches == patches_.size()) patches_.emplace_back();
    patches_[patches].gather(candidates_[i]->volume(), low, high);
    patchOf_[i] = static_cast<int>(patches++);
  }
  auto sweep = [&](std::size_t i, Vector3 start, Vector3 along) {
    return patchOf_[i] < 0 ? SphereSweep::cast(start, along, sphere.radius, candidates_[i]->volume())
                           : SphereSweep::cast(start, along, sphere.radius, patches_[patchOf_[i]]);
  };
  auto touches = [&](const PhysicsBody& body, std::size_t i) {
    return patchOf_[i] < 0 ? OverlapTest::touching(body.volume(), candidates_[i]->volume(), kTouchDistance)
                           : OverlapTest::touching(body.volume(), patches_[patchOf_[i]], kTouchDistance);
  };

  Vector3 at = from;
  Vector3 remaining = motion;
  for (int slide = 0; slide < kSlides && !lead.trigger() && remaining.lengthSquared() > 0.0f; ++slide) {
    std::optional<SphereSweep::Hit> first;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      const PhysicsBody* other = candidates_[i];
      if (other->trigger() || other->underDynamic()) continue;
      std::optional<SphereSweep::Hit> hit = sweep(i, at, remaining);
      if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    }
    if (!first) break;
    float fraction = std::max(0.0f, first->fraction - kSkin / remaining.length());
    at += remaining * fraction;
    Vector3 normal = first->normal;
    float into = Vector3::dot(velocity, normal);
    if (into < 0.0f) velocity -= normal * into;
    remaining = remaining * (1.0f - fraction);
    float restInto = Vector3::dot(remaining, normal);
    remaining -= normal * std::min(0.0f, restInto);
    if (slide + 1 == kSlides) remaining = Vector3::zero();
  }
  lead.moveProjectile(at + remaining, velocity);

  // Contacts are kept per object pair: once the lead touches a trigger, the parts on its
  // own object touching that trigger would only repeat the same pair.
  leadTouched_.assign(candidates_.size(), 0);
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    if (mayMeet(lead, *candidates_[i]) && touches(lead, i)) {
      addContact(lead, *candidates_[i]);
      leadTouched_[i] = candidates_[i]->trigger();
    }
  }
  for (const PhysicsBody* part : lead.parts()) {
    bool sameObject = part->objectId() == lead.objectId();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      if (sameObject && leadTouched_[i]) continue;
      if (mayMeet(*part, *candidates_[i]) && touches(*part, i)) addContact(*part, *candidates_[i]);
    }
  }
}

void PhysicsWorld::addContact(const PhysicsBody& a, const PhysicsBody& b) {
  contacts_.add(a.objectId(), a.objectHandle(), b.objectId(), b.objectHandle(), a.trigger() || b.trigger());
}

bool PhysicsWorld::solverTouches(const btBroadphasePair& pair) {
  if (!pair.m_algorithm) return false;
  btManifoldArray& manifolds = scratch_->manifolds;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int m = 0; m < manifolds.size(); ++m) {
    for (int p = 0; p < manifolds[m]->getNumContacts(); ++p) {
      if (manifolds[m]->getContactPoint(p).getDistance() <= kTouchDistance) return true;
    }
  }
  return false;
}

// Whether two bodies may touch at all: as Bullet's groups and the pair filter have it.
bool PhysicsWorld::mayPair(const PhysicsBody& a, const PhysicsBody& b) {
  if (a.motion() == PhysicsBody::Motion::Static && b.motion() == PhysicsBody::Motion::Static) return false;
  if (a.owner() && a.owner() == b.owner()) return false;
  return mayMeet(a, b);
}

// Solid pairs of a body Bullet moves: Bullet's contacts, which its solver works from.
bool PhysicsWorld::solverPair(const PhysicsBody& a, const PhysicsBody& b) {
  return (a.simulated() || b.simulated()) && !a.trigger() && !b.trigger();
}

void PhysicsWorld::gatherContacts() {
  reachable_.forEachPair([this](const PhysicsBody& a, const PhysicsBody& b) {
    if (!mayPair(a, b) || solverPair(a, b)) return;
    if (OverlapTest::touching(a.volume(), b.volume(), kTouchDistance)) addContact(a, b);
  });
  if (simulated_ > 0) {
    btBroadphasePairArray& pairs = bullet_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      const btBroadphasePair& pair = pairs[i];
      const PhysicsBody* a = bodyOf(pair.m_pProxy0);
      const PhysicsBody* b = bodyOf(pair.m_pProxy1);
      if (a && b && a->live() && b->live() && solverPair(*a, *b) && solverTouches(pair)) addContact(*a, *b);
    }
  }
  contacts_.finish(events_);
}

void PhysicsWorld::step(Scene&, float seconds) {
  sync(Checks::Settings);
  bool moving = seconds > 0.0f && std::isfinite(seconds);
  // Without dynamic bodies Bullet has nothing to do: no pair needs its contacts.
  if (moving && simulated_ > 0) {
    giveBulletBounds();
    bullet_->stepSimulation(seconds, 0);
    pullDynamic();
  }
  refreshIndex();
  if (moving) flyProjectiles(seconds);
  syncedThrough_ = Transform::latestStamp();  // the flights were written by the world itself
  gatherContacts();
}

void PhysicsWorld::takeEvents(std::vector<ContactEvent>& out) {
  if (out.empty()) {
    std::swap(out, events_);  // both keep their room for the steps to come
  } else {
    out.insert(out.end(), events_.begin(), events_.end());
  }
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
  // Nothing moved, came or went since the last sync: the world stands as it was left.
  if (membershipChanged_ || Transform::latestStamp() != syncedThrough_) sync(Checks::Poses);
  refreshIndex();
  Vector3 motion = unit * maxDistance;
  Vector3 end = origin + motion;
  Vector3 rayLow{std::min(origin.x, end.x), std::min(origin.y, end.y), std::min(origin.z, end.z)};
  Vector3 rayHigh{std::max(origin.x, end.x), std::max(origin.y, end.y), std::max(origin.z, end.z)};
  candidates_.clear();
  reachable_.find(rayLow, rayHigh, candidates_);
  RaycastHit hit;
  float fraction = 2.0f;
  auto consider = [&](const PhysicsBody& body) {
    if (triggers == Triggers::Ignore && body.trigger()) return;
    if (body.object().removed()) return;  // removed since the last sync, going at the frame's end
    std::optional<SphereSweep::Hit> met = SphereSweep::cast(origin, motion, 0.0f, body.volume());
    if (!met || met->fraction >= fraction) return;
    fraction = met->fraction;
    hit.object = &body.object();
    hit.collider = &body.collider();
    hit.normal = met->normal;
  };
  for (const PhysicsBody* body : candidates_) {
    if (body->live()) consider(*body);
  }
  for (const PhysicsBody* lead : projectiles_) {
    if (lead->dead() || !lead->live()) continue;
    // One look at the whole projectile before its parts: most balls are nowhere near the
    // ray's box, and the distance to the ray is worked out only for the rest.
    float reach = lead->flightReach();
    Vector3 at = lead->volume().center;
    if (at.x < rayLow.x - reach || at.x > rayHigh.x + reach || at.y < rayLow.y - reach || at.y > rayHigh.y + reach ||
        at.z < rayLow.z - reach || at.z > rayHigh.z + reach) {
      continue;
    }
    if (OverlapTest::pointSegmentSquared(at, origin, end) > reach * reach) continue;
    consider(*lead);
    for (const PhysicsBody* part : lead->parts()) consider(*part);
  }
  if (!hit.object) return std::nullopt;
  hit.distance = fraction * maxDistance;
  hit.point = origin + unit * hit.distance;
  return hit;
}

}  // namespace bs
