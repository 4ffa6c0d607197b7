#include "enemy/EnemySensorRule.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "shared/Tags.h"

namespace bs {

bool EnemySensorRule::isTarget(const SceneObject& other) {
  return other.compareTag(Tags::kPlayer) || other.compareTag(Tags::kUnit);
}

// Asked for every object in a sensor every step, so it looks without building a list.
bool EnemySensorRule::volumeOnly(const SceneObject& other) {
  bool anyCollider = false;
  for (const auto& component : other.components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (!collider) continue;
    if (!collider->isTrigger) return false;
    anyCollider = true;
  }
  return anyCollider;
}

}  // namespace bs
