#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// Turns one object smoothly toward another every frame: a turret tracking its target.
class rotateBullet : public Component {
 public:
  static constexpr float kTurnRate = 10.0f;  // share of the remaining turn per second

  Handle<SceneObject> targetPlayer;
  Handle<SceneObject> turningPart;

  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
