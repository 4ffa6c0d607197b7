#include "player/Cannonball.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "shared/Damageable.h"
#include "shared/Tags.h"

namespace bs {

void Cannonball::onCreate() {
  // Asked for at creation: a ball can land in the physics step before its first frame,
  // and a hidden ball would never ask.
  scene().remove(object(), kLifetime);
}

void Cannonball::onStart() {
  show(WaterDetonat, false);
  show(GrundDetonat, false);
}

namespace {
// A volume made only of triggers (a ship's broadside sensor, a battery's range) is not
// the ship's hull: a ball passing through it hits nothing.
bool sensorOnly(const SceneObject& other) { return Collider::triggersOnly(other); }
}  // namespace

void Cannonball::onTriggerEnter(SceneObject& other) {
  if (!sensorOnly(other)) strike(other);
}

void Cannonball::onCollisionEnter(SceneObject& other) {
  if (landed_) return;
  landed_ = true;
  strike(other);
  // Only the sea splashes: every other solid contact, a ship or a fort too, is an impact.
  if (other.compareTag(Tags::kWater)) detonate(WaterDetonat, kSplashSeconds);
  else detonate(GrundDetonat, kImpactSeconds);
  object().setActive(false);  // the removal asked for at creation still comes
}

void Cannonball::strike(SceneObject& other) {
  // The ship's own object, or the nearest above it that is a ship (a hull part).
  std::vector<Damageable*> targets;
  for (SceneObject* at = &other; at && targets.empty(); at = at->parent()) targets = at->getComponents<Damageable>();
  if (targets.empty()) return;
  float damage = hitDamage();
  for (Damageable* target : targets) {
    Handle<Damageable> handle(target);
    if (std::find(struck_.begin(), struck_.end(), handle) != struck_.end()) continue;
    struck_.push_back(handle);
    target->TakeDamage(damage);
  }
}

void Cannonball::detonate(const Handle<SceneObject>& effect, float seconds) {
  SceneObject* original = effect.get();
  if (!original) return;
  original->setActive(true);
  const Transform& here = transform();
  SceneObject& copy = scene().spawn(*original, here.position(), here.rotation());
  scene().remove(copy, seconds);
  detonation_ = copy.handle();
}

}  // namespace bs
