#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// A sight checker: every three seconds it looks along its sighting point's forward axis and
// writes a line to the log when the first thing there is the escort ship.
class L4EnemyFire : public Component {
 public:
  static constexpr float kInterval = 3.0f;      // seconds of game time between looks
  static constexpr float kSightRange = 100.0f;  // units

  Handle<SceneObject> gunEnemy;
  float coolDown = 0.0f;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);

 private:
  void look();
};

}  // namespace bs
