/*
 * Picks the nearest player ship every frame, then turns, closes in or circles according to the
 * distance measured at the start of the frame. That one measurement decides all three steps, so
 * closing in and circling exclude each other within a frame. The place on the circle comes from
 * the game clock and not from a stored angle.
 */
#include "prototypes/TestMoveCircleTO.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/Tags.h"

namespace bs {

// As with the batteries, a ship right where it stands still counts as the nearest.
SceneObject* TestMoveCircleTO::SortTargets() const {
  return scene().nearestWithTag(Tags::kPlayer, transform().position());
}

void TestMoveCircleTO::onFrame() {
  // The first frame, or one after the target is gone, only picks a target; movement begins on the
  // next frame.
  if (!curTarget) {
    curTarget = Handle<SceneObject>(SortTargets());
    return;
  }
  Transform& self = transform();
  // Measured to the target held from the last frame, which the test above has shown to be there.
  // The nearest is picked anew only afterwards.
  distance = Vector3::distance(self.position(), curTarget->transform().position());
  curTarget = Handle<SceneObject>(SortTargets());
  SceneObject* target = curTarget.get();
  // The new search can come back empty, so the handle is tested again before use.
  if (!target) return;
  const float step = time().deltaTime;
  Vector3 aim = target->transform().position();
  Vector3 toTarget = aim - self.position();
  // Turning has no health condition, unlike the two movements below. The length test keeps a zero
  // vector out of lookRotation.
  if (distMetFinish >= distance && toTarget.lengthSquared() > 0.0f) {
    self.setRotation(Quaternion::slerp(self.rotation(), Quaternion::lookRotation(toTarget), rotationSpeed * step));
  }
  // The distance is not measured again after this move, so a ship that crosses the limit here
  // starts circling on the next frame at the earliest.
  if (PushkaCurHealth > 0.0f && distance >= attackMinimumDistance) {
    self.translate(Vector3::forward() * (static_cast<float>(moveSpeed) * step));
  }
  if (PushkaCurHealth > 0.0f && distance < attackMinimumDistance) {
    // Period is declared above 0, so the angle is always finite.
    float angle = static_cast<float>(Rad / Period * time().sinceStart);
    // With Period 4 and Rad at one full turn, the angle 1 s after the start is a quarter turn, so
    // x is about 0 and z is the full radius.
    float x = std::cos(angle) * attackMinimumDistance;
    float z = std::sin(angle) * attackMinimumDistance;
    services().log->info("X : " + formatNumber(x) + "    Z :" + formatNumber(z));
    // The offset has no height, so the ship takes the target's y and follows it as it moves.
    self.setPosition(aim + Vector3{x, 0.0f, z});
  }
}

void TestMoveCircleTO::registerType(TypeRegistry& registry) {
  registry.add<TestMoveCircleTO>("TestMoveCircleTO")
      .field("curTarget", &TestMoveCircleTO::curTarget,
             "the player ship it attacks; the nearest is taken anew each frame")
      .field("moveSpeed", &TestMoveCircleTO::moveSpeed, {"speed while closing in", "units/s", atLeast(0)})
      .field("attackMinimumDistance", &TestMoveCircleTO::attackMinimumDistance,
             {"it circles inside this distance, at this radius", "units", atLeast(0)})
      .field("rotationSpeed", &TestMoveCircleTO::rotationSpeed,
             {"share of the turn toward the target made per second", "fraction", atLeast(0)})
      .field("PushkaCurHealth", &TestMoveCircleTO::PushkaCurHealth,
             {"at 0 or less it neither closes in nor circles", "hit points"})
      .field("distMetFinish", &TestMoveCircleTO::distMetFinish,
             {"it turns toward the target only within this distance", "units", atLeast(0)})
      .state("distance", &TestMoveCircleTO::distance, {"distance to the target measured this frame", "units"})
      .required("Period", &TestMoveCircleTO::Period, {"time of one turn round the target", "s", above(0)})
      .field("Rad", &TestMoveCircleTO::Rad, {"the angle of one turn", "radians"});
}

}  // namespace bs
