#include "enemy/EnemySensorRule.h"

#include "platform/scene/SceneObject.h"

namespace bs {

bool EnemySensorRule::isTarget(const SceneObject& other) {
  return other.compareTag("Player") || other.compareTag("Unit");
}

}  // namespace bs
