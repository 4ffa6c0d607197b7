#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// A circling attacker that picks the nearest player ship itself: it turns toward it and
// closes in, and within the attack distance it rides a circle round it, one turn each
// Period seconds of game time, writing its offset to the log.
class TestMoveCircleTO : public Component {
 public:
  Handle<SceneObject> curTarget;
  int moveSpeed = 7;
  float attackMinimumDistance = 10.0f;
  float rotationSpeed = 1.0f;
  float PushkaCurHealth = 200.0f;
  float distMetFinish = 1000.0f;
  float distance = 0.0f;
  float Period = 1.0f;  // set by every scene: a required field
  float Rad = 6.2831855f;

  void onFrame() override;

  // The nearest object tagged Player, or none; on equal distances the earlier in scene order.
  SceneObject* SortTargets() const;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
