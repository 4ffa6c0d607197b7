#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

class SceneObject;

// What the guns of both broadsides share: each frame while its group is shown a gun runs
// its muzzle-flash timer and its cooldown, and when the cooldown has run out it fires a
// copy of its ball template along its forward axis and takes its side's reload countdown
// as the next cooldown. OneShotGuns names its fields by side.
class BroadsideGun : public Component {
 public:
  TemplateRef yadro;
  Handle<SceneObject> spriteFire;
  float velocityYadro = 40.0f;

  static constexpr float kFlashSeconds = 0.8f;  // how long the muzzle flash shows
  // The reload countdown's tick, seconds (one physics step). A gun takes the countdown as
  // its next cooldown only when more than a tick and a frame of it are left.
  static constexpr float kCountdownTick = 0.02f;

  // The ball fired last (null before the first shot or once it is gone).
  SceneObject* lastBall() const { return lastBall_.get(); }

 protected:
  template <typename T>
  static TypeBuilder<T> addCommonFields(TypeBuilder<T> builder);

  // One frame of the gun. `countdown` is the side's reload countdown now, or null when
  // the helm is missing (the gun then holds fire).
  void runGun(float& nextFire, float& fireRate, bool& canFire, const float* countdown);

 private:
  void fire();

  Handle<SceneObject> lastBall_;
  OneTimeNote noBall_, noHelm_;
};

template <typename T>
TypeBuilder<T> BroadsideGun::addCommonFields(TypeBuilder<T> builder) {
  builder.field("yadro", &BroadsideGun::yadro, "cannonball template, carrying YadroPlayer")
      .field("spriteFire", &BroadsideGun::spriteFire, "muzzle flash")
      .field("velocityYadro", &BroadsideGun::velocityYadro, {"launch speed of the ball", "units/s", between(0, 500)});
  return builder;
}

}  // namespace bs
