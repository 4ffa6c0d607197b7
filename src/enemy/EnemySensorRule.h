#pragma once

namespace bs {

class SceneObject;

// What an enemy broadside sensor makes of the objects in its volume: the player's ship
// ("Player") and the escort ("Unit") are targets. Each report inside the volume
// overwrites the flag, so the last report of a step decides it; only a target leaving
// clears it.
class EnemySensorRule {
 public:
  static bool isTarget(const SceneObject& other);
  static void stay(bool& flag, const SceneObject& other) { flag = isTarget(other); }
  static void leave(bool& flag, const SceneObject& other) {
    if (isTarget(other)) flag = false;
  }
};

}  // namespace bs
