/*
 * Eases one object's rotation toward another each frame. Both objects are referenced by handle, so
 * the component can sit on a third one, and it does nothing while either is absent.
 */
#include "prototypes/rotateBullet.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void rotateBullet::onFrame() {
  SceneObject* target = targetPlayer.get();
  SceneObject* part = turningPart.get();
  if (!target || !part) return;
  Vector3 toTarget = target->transform().position() - part->transform().position();
  if (toTarget.lengthSquared() <= 0.0f) return;
  Quaternion facing = Quaternion::lookRotation(toTarget, Vector3::up());
  // At 0.016 s a frame this makes 16 percent of the remaining turn, so the motion slows as it
  // lines up.
  part->transform().setRotation(Quaternion::slerp(part->transform().rotation(), facing, time().deltaTime * kTurnRate));
}

void rotateBullet::registerType(TypeRegistry& registry) {
  registry.add<rotateBullet>("rotateBullet")
      .field("targetPlayer", &rotateBullet::targetPlayer, "the object to face")
      .field("turningPart", &rotateBullet::turningPart, "the object that turns to face it");
}

}  // namespace bs
