/*
 * Keeps a mark on the sea where each broadside gun's ball would come down if fired now. onStart
 * spawns one mark per gun and pairs the two by handle, onFrame moves the marks with the guns, and
 * onRemove takes them away. The landing point is computed from the same muzzle position, forward
 * axis and launch speed that BroadsideGun::fire uses, so a change to the launch there must be
 * matched here.
 */
#include "player/BroadsideRangeMarks.h"

#include <cmath>
#include <optional>

#include "platform/core/Quaternion.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "player/BroadsideGun.h"

namespace bs {

std::optional<Vector3> BroadsideRangeMarks::landing(Vector3 muzzle, Vector3 direction, float speed, Vector3 gravity,
                                                    float height) {
  Vector3 velocity = direction.normalized() * speed;
  float g = -gravity.y;
  float drop = muzzle.y - height;
  // y(t) = drop + vy t - g t^2 / 2 comes down to 0 at the later root.
  float t = 0.0f;
  // Without gravity the path is a straight line and dividing by g would fail, so only a ball
  // heading down can arrive.
  if (std::abs(g) < 1e-6f) {
    if (velocity.y >= 0.0f) return std::nullopt;
    t = drop / -velocity.y;
  } else {
    float discriminant = velocity.y * velocity.y + 2.0f * g * drop;
    // A muzzle below the height whose ball never climbs to it has no landing point.
    if (discriminant < 0.0f) return std::nullopt;
    // A level shot at speed 40 from 5 units above the height, with g at 9.81, gives a discriminant
    // of 98.1 and a time of about 1.01 s, so it lands some 40.4 units away.
    t = (velocity.y + std::sqrt(discriminant)) / g;
  }
  // Written as a negated comparison so that a NaN is turned away along with negative times.
  if (!(t >= 0.0f) || !std::isfinite(t)) return std::nullopt;
  Vector3 at = muzzle + velocity * t + gravity * (0.5f * t * t);
  return Vector3{at.x, height, at.z};
}

void BroadsideRangeMarks::onStart() {
  const SceneObject* original = markTemplate.prototype();
  if (!original) return;
  for (const Handle<SceneObject>* group : {&gunsLeft, &gunsRight}) {
    SceneObject* guns = group->get();
    if (!guns) continue;
    for (const auto& child : guns->children()) {
      BroadsideGun* gun = child->getComponent<BroadsideGun>();
      if (!gun) continue;
      // The mark is spawned without a parent, so it does not turn or move with the ship; onRemove
      // has to remove it for the same reason.
      SceneObject& mark = scene().spawn(*original, child->transform().position(), Quaternion::identity());
      marks_.push_back({Handle<BroadsideGun>(gun), mark.handle()});
    }
  }
  // Places the marks at once, as they were spawned at the guns.
  onFrame();
}

void BroadsideRangeMarks::onFrame() {
  const PhysicsWorld* physics = services().physics;
  Vector3 gravity = physics ? physics->gravity() : Vector3{0.0f, -9.81f, 0.0f};
  for (const Mark& entry : marks_) {
    BroadsideGun* gun = entry.gun.get();
    SceneObject* mark = entry.mark.get();
    // Either object may be gone by now, and its pair is then skipped.
    if (!gun || !mark) continue;
    const Transform& muzzle = gun->transform();
    std::optional<Vector3> at = landing(muzzle.position(), muzzle.forward(), gun->velocityYadro, gravity, meetHeight);
    // A gun with no landing point hides its mark, which shows again as soon as there is one.
    mark->setActive(at.has_value());
    if (at) mark->transform().setPosition(*at);
  }
}

void BroadsideRangeMarks::onRemove() {
  for (const Mark& entry : marks_) {
    if (SceneObject* mark = entry.mark.get()) scene().remove(*mark);
  }
  marks_.clear();
}

void BroadsideRangeMarks::registerType(TypeRegistry& registry) {
  using B = BroadsideRangeMarks;
  registry.add<B>("BroadsideRangeMarks")
      .field("markTemplate", &B::markTemplate, "the mark put on the sea for each gun")
      .field("gunsLeft", &B::gunsLeft, "the left broadside's guns (their group)")
      .field("gunsRight", &B::gunsRight, "the right broadside's guns (their group)")
      .field("meetHeight", &B::meetHeight,
             {"the height at which a ball meets the sea (the radius of its solid sphere above the water)", "units",
              between(0, 10)});
}

}  // namespace bs
