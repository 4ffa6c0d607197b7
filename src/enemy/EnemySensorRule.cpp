#include "enemy/EnemySensorRule.h"

#include <algorithm>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace bs {

bool EnemySensorRule::isTarget(const SceneObject& other) {
  return other.compareTag("Player") || other.compareTag("Unit");
}

bool EnemySensorRule::volumeOnly(const SceneObject& other) {
  std::vector<Collider*> colliders = other.getComponents<Collider>();
  return !colliders.empty() &&
         std::all_of(colliders.begin(), colliders.end(), [](const Collider* c) { return c->isTrigger; });
}

}  // namespace bs
