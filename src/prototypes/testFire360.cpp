/*
 * Turns pointer presses into ballistic shots. The input's running press count is compared with the
 * number already taken, and each fixed step takes at most one press. A shot turns the gun,
 * computes the speed from range, height and elevation, and gives it to a new ball along the
 * muzzle's forward axis.
 */
#include "prototypes/testFire360.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/core/NumberFormat.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Input.h"

namespace bs {

float testFire360::launchSpeed(float horizontalDistance, float heightDifference, float elevationDegrees,
                               float gravityY) {
  const float theta = elevationDegrees * kRadiansPerDegree;
  const float cosine = std::cos(theta);
  const float q = horizontalDistance * (horizontalDistance * gravityY) /
                  (cosine * cosine * ((heightDifference - horizontalDistance * std::tan(theta)) * 2.0f));
  return std::sqrt(std::fabs(q));
}

void testFire360::onCreate() {
  // Read once, so a later change of gravity does not reach the shots; without a physics world the
  // default stays.
  if (PhysicsWorld* physics = services().physics) g_ = physics->gravity().y;
}

void testFire360::onStart() {
  // Presses made before the gun was there are not its.
  if (Input* input = services().input) pressesTaken_ = input->pointerPressCount();
}

void testFire360::onFixedStep() {
  SceneObject* muzzle = SpawnBullet.get();
  // Negative on purpose: a negative turn about the local x axis raises the forward axis.
  if (muzzle) muzzle->transform().setLocalEulerAngles({-AngleInDegress, 0.0f, 0.0f});
  Input* input = services().input;
  if (!input || input->pointerPressCount() <= pressesTaken_) return;
  // Adds one instead of copying the count, so presses queue: with 5 counted and 3 taken, this step
  // and the next fire one shot each. The press is used up even if fire() gives up.
  ++pressesTaken_;
  fire();
}

void testFire360::fire() {
  SceneObject* muzzle = SpawnBullet.get();
  SceneObject* target = TargetUnit.get();
  if (!muzzle || !target) {
    noParts_.write(*services().log, object().path() + ": testFire360 needs SpawnBullet and TargetUnit to fire");
    return;
  }
  Vector3 targetAt = target->transform().position();
  Vector3 gunAt = transform().position();
  // Height is left out so that the gun turns only about the vertical; the elevation belongs to the
  // muzzle.
  Vector3 heading{targetAt.x - gunAt.x, 0.0f, targetAt.z - gunAt.z};
  // Done before the muzzle's forward axis is read below, so a muzzle carried by the gun already
  // points along the new heading.
  if (heading.lengthSquared() > 0.0f) transform().setRotation(Quaternion::lookRotation(heading, Vector3::up()));
  float speed = launchSpeed(heading.length(), targetAt.y - gunAt.y, AngleInDegress, g_);
  Log& log = *services().log;
  log.info(formatNumber(speed));
  // A zero denominator gives infinity, or NaN when the range is zero too. Stopping here keeps such
  // a value out of the ball's velocity.
  if (!std::isfinite(speed)) {
    log.info(object().path() + ": testFire360 has no finite launch speed toward its target; no shot");
    return;
  }
  SceneObject* prototype = yadro.prototype();
  if (!prototype) {
    noBall_.write(log, object().path() + ": testFire360 has no cannonball template");
    return;
  }
  Transform& from = muzzle->transform();
  SceneObject& ball = scene().spawn(*prototype, from.position(), Quaternion::identity());
  // A ball without a Rigidbody is still spawned but gets no launch velocity.
  if (auto* body = ball.getComponent<Rigidbody>()) body->setVelocity(from.forward() * speed);
}

void testFire360::registerType(TypeRegistry& registry) {
  registry.add<testFire360>("testFire360")
      .field("SpawnBullet", &testFire360::SpawnBullet, "the muzzle point: it carries the elevation")
      .field("TargetUnit", &testFire360::TargetUnit, "the object aimed at")
      .field("AngleInDegress", &testFire360::AngleInDegress,
             {"elevation of the muzzle above the horizontal", "degrees", between(-90, 90)})
      .field("yadro", &testFire360::yadro, "the cannonball to copy")
      .state("g", &testFire360::g_, {"the vertical part of the physics gravity", "units/s²"});
}

}  // namespace bs
