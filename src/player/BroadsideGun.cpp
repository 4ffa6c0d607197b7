#include "player/BroadsideGun.h"

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"

namespace bs {

void BroadsideGun::runGun(float& nextFire, float& fireRate, bool& canFire, const float* countdown) {
  float dt = time().deltaTime;
  if (nextFire > 0.0f) {
    nextFire -= dt;
  } else {
    show(spriteFire, false);
  }
  if (fireRate > 0.0f) {
    fireRate -= dt;
  } else if (!countdown) {
    noHelm_.write(engine().log(), typeName() + " on '" + object().name() + "': no MovePlayerController; it holds fire");
  } else if (*countdown > kCountdownTick + dt) {
    // The countdown ticks in physics steps and the gun in frames, so a gun due at the end
    // of a cycle may find the countdown at zero, below it, or a tick short of it (or frozen
    // there). Taking that as a cooldown would fire again within a frame or two, or every
    // frame; the gun waits for the countdown to start over instead.
    fireRate = *countdown;
    canFire = true;
  }
  if (!canFire) return;
  show(spriteFire, true);
  fire();
  nextFire = kFlashSeconds;
  canFire = false;
}

void BroadsideGun::fire() {
  SceneObject* prototype = yadro.prototype();
  if (!prototype) {
    noBall_.write(engine().log(), typeName() + " on '" + object().name() + "': no yadro template; nothing is fired");
    return;
  }
  const Transform& muzzle = transform();
  SceneObject& ball = scene().spawn(*prototype, muzzle.position(), muzzle.rotation());
  if (Rigidbody* body = ball.getComponent<Rigidbody>()) body->setVelocity(muzzle.forward() * velocityYadro);
  lastBall_ = ball.handle();
}

}  // namespace bs
