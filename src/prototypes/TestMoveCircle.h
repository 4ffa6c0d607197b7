#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// A circling attacker, steered in fixed steps: it turns toward its target and closes in,
// and once inside the attack distance it orbits the target at that distance. Each step
// it writes its position, whether it circles and its orbit angle to the log.
class TestMoveCircle : public Component {
 public:
  static constexpr float kOrbitRate = 1.0f / 20.0f;  // orbit angle gained per second, radians

  Handle<SceneObject> targetPlayer;
  bool isCircle = false;
  float health = 10.0f;
  float speedRotation = 1.0f;
  float distanceAttack = 30.0f;
  float speedMove = 1.0f;
  float angleAttack = 0.0f;

  void onFixedStep() override;

  static void registerType(TypeRegistry& registry);

 private:
  void steer(const SceneObject& target);
  OneTimeNote noTarget_;
};

}  // namespace bs
