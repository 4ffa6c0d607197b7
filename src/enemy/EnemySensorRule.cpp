#include "enemy/EnemySensorRule.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "shared/Tags.h"

namespace bs {

bool EnemySensorRule::isTarget(const SceneObject& other) {
  return other.compareTag(Tags::kPlayer) || other.compareTag(Tags::kUnit);
}

// Asked for every object in a sensor every step, so it looks without building a list.
bool EnemySensorRule::volumeOnly(const SceneObject& other) { return Collider::triggersOnly(other); }

}  // namespace bs
