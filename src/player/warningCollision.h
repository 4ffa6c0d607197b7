#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "player/CollisionIndicator.h"

namespace bs {

class TypeRegistry;

// The look-ahead warning: each frame a ray from this object along its forward axis looks
// distToDest units ahead; a hazard volume there lights the collision indicator, open sea
// clears it, anything else leaves it as it was.
class warningCollision : public Component {
 public:
  Handle<SceneObject> stateDetectCollision;
  int distToDest = 20;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);

 private:
  CollisionIndicator indicator_;
  OneTimeNote noPhysics_;
};

}  // namespace bs
