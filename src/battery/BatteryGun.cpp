#include "battery/BatteryGun.h"

#include <cmath>

#include "battery/BallisticLaunch.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "shared/Tags.h"

namespace bs {

namespace {
constexpr float kFlashSeconds = 1.0f;  // muzzle flash after a shot, seconds
}  // namespace

void BatteryGun::onCreate() {
  if (PhysicsWorld* physics = services().physics) g_ = physics->gravity().y;
}

void BatteryGun::hideFlash() { show(spriteFire, false); }

void BatteryGun::setElevation() {
  SceneObject* muzzle = SpawnBullet.get();
  // Negative on purpose: a negative turn about the local x axis raises the forward axis.
  if (muzzle) muzzle->transform().setLocalEulerAngles({-AngleInDegress, 0.0f, 0.0f});
}

bool BatteryGun::isEnemy(const SceneObject& other) { return other.compareTag(Tags::kEnemy); }

bool BatteryGun::shotFire(float reloadStep, float flashStep) {
  countDown(reloadStep, flashStep);
  if (!hasTarget()) return false;
  aim(*curTargetUnit);  // the turret follows and the speed is worked out even when no ball goes
  if (!canFire_ || fireRate_ > 0.0f || !launchSpeed_) return false;
  return fire(*launchSpeed_);
}

void BatteryGun::countDown(float reloadStep, float flashStep) {
  if (fireRate_ > 0.0f) {
    fireRate_ -= reloadStep;
  } else {
    fireRate_ = 0.0f;
  }
  if (nextFire_ > 0.0f) {
    nextFire_ -= flashStep;
  } else {
    hideFlash();
  }
}

// The turret turns about the vertical only. The distance and height the speed is worked
// from are the turret's, not the muzzle's the ball leaves from.
void BatteryGun::aim(const SceneObject& target) {
  launchSpeed_.reset();
  SceneObject* turret = Turret.get();
  SceneObject* muzzle = SpawnBullet.get();
  if (!turret || !muzzle) {
    noTurret_.write(scene().log(), object().path() + ": no Turret or SpawnBullet; the battery cannot aim");
    return;
  }
  Vector3 targetAt = target.transform().position();
  Vector3 turretAt = turret->transform().position();
  Vector3 heading{targetAt.x - turretAt.x, 0.0f, targetAt.z - turretAt.z};
  if (heading.lengthSquared() > 0.0f) {
    turret->transform().setRotation(Quaternion::lookRotation(heading, Vector3::up()));
  }
  launchSpeed_ = BallisticLaunch::speed(heading.length(), targetAt.y - turretAt.y, AngleInDegress, g_);
}

bool BatteryGun::fire(float speed) {
  SceneObject* prototype = yadro.prototype();
  if (!prototype) {
    noBall_.write(scene().log(), object().path() + ": no cannonball template; the battery cannot fire");
    return false;
  }
  Transform& muzzle = SpawnBullet->transform();
  show(spriteFire, true);
  SceneObject& ball = scene().spawn(*prototype, muzzle.position(), Quaternion::identity());
  if (auto* body = ball.getComponent<Rigidbody>()) {
    body->setVelocity(muzzle.forward() * speed);
  } else {
    noBall_.write(scene().log(), object().path() + ": " + yadro.name + " has no Rigidbody");
  }
  fireRate_ = curFireRate_;
  nextFire_ = kFlashSeconds;
  return true;
}

}  // namespace bs
