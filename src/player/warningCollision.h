#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "player/CollisionIndicator.h"

namespace bs {

class TypeRegistry;

// The look-ahead warning: a ray from this object along its forward axis looks distToDest
// units ahead; a hazard volume there lights the collision indicator, open sea clears it,
// anything else leaves it as it was. The world only changes in physics steps, so the ray
// is cast once a step, after the step's contacts: it still has the last word over the
// shoal warning that shares the indicator, as it had when it looked every frame.
class warningCollision : public Component {
 public:
  Handle<SceneObject> stateDetectCollision;
  int distToDest = 20;

  void onStart() override;
  void onActivate() override;

  static void registerType(TypeRegistry& registry);

 private:
  Routine lookEveryStep();
  void look();

  CollisionIndicator indicator_;
  OneTimeNote noPhysics_;
};

}  // namespace bs
