#include "enemy/BroadsideGunCycle.h"

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"

namespace bs {

// Reload, flash, fire, in this order: the loaded flag a shot leaves standing clears only on
// the next frame, and a gun fires in the frame that finds its countdown below zero.
bool BroadsideGunCycle::frame(Component& gun, const GunFields& fields, bool sensorRaised, float deltaTime) {
  reload(fields.countdown, fields.loaded, deltaTime);
  flash(fields.flashCountdown, fields.flash.get(), deltaTime);
  if (!ready(fields.loaded, sensorRaised, fields.countdown)) return false;
  if (!launch(gun, fields)) return false;
  show(fields.flash, true);
  fields.countdown = fields.reloadTime;
  fields.flashCountdown = kFlashSeconds;
  return true;
}

void BroadsideGunCycle::reload(float& countdown, bool& loaded, float deltaTime) {
  if (countdown > 0.0f) {
    countdown -= deltaTime;
    loaded = false;
  } else {
    countdown = 0.0f;
    loaded = true;
  }
}

void BroadsideGunCycle::flash(float& flashCountdown, SceneObject* flashObject, float deltaTime) {
  if (flashCountdown > 0.0f) {
    flashCountdown -= deltaTime;
  } else if (flashObject) {
    flashObject->setActive(false);
  }
}

SceneObject* BroadsideGunCycle::launch(Component& gun, const GunFields& fields) {
  SceneObject* prototype = fields.ball.prototype();
  if (!prototype) {
    fields.noBall.write(gun.scene().log(), gun.object().path() + ": no cannonball template; no shot");
    return nullptr;
  }
  Transform& muzzle = gun.transform();  // the muzzle point is the gun object itself
  SceneObject& ball = gun.scene().spawn(*prototype, muzzle.position(), muzzle.rotation());
  if (auto* body = ball.getComponent<Rigidbody>()) {
    body->setVelocity(muzzle.forward() * fields.ballSpeed);
  } else {
    Log& log = gun.scene().log();
    fields.noBall.write(log, gun.object().path() + ": " + fields.ball.name + " has no Rigidbody");
  }
  return &ball;
}

}  // namespace bs
