#include "enemy/EnemySensorRule.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace bs {

bool EnemySensorRule::isTarget(const SceneObject& other) {
  return other.compareTag("Player") || other.compareTag("Unit");
}

// Asked for every object in a sensor every step, so it looks without building a list.
bool EnemySensorRule::volumeOnly(const SceneObject& other) { return Collider::triggersOnly(other); }

}  // namespace bs
