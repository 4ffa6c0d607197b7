#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "player/CollisionIndicator.h"

namespace bs {

class TypeRegistry;

// The shoal warning: a trigger volume around the ship lights the collision indicator while
// land or a shoal ("Grund") overlaps it.
class detectCollisionDamage : public Component {
 public:
  Handle<SceneObject> stateDetectCollision;

  void onStart() override;
  void onTriggerEnter(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);

 private:
  CollisionIndicator indicator_;
};

}  // namespace bs
