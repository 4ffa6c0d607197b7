/*
 * Sets or clears a sensor's flag in place by comparing the tag of the reported object with the
 * enemy tag.
 */
#include "escort/EscortSensorRule.h"

#include "enemy/EnemySensorRule.h"
#include "platform/scene/SceneObject.h"
#include "shared/Tags.h"

namespace bs {

void EscortSensorRule::stay(bool& flag, const SceneObject& other) {
  if (!EnemySensorRule::volumeOnly(other)) flag = other.compareTag(Tags::kEnemy);
}

void EscortSensorRule::leave(bool& flag, const SceneObject& other) {
  if (other.compareTag(Tags::kEnemy)) flag = false;
}

}  // namespace bs
