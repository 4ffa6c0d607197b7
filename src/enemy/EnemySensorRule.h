#pragma once

namespace bs {

class SceneObject;

// What an enemy broadside sensor makes of the objects in its volume: the player's ship
// ("Player") and the escort ("Unit") are targets. Each report inside the volume
// overwrites the flag, so the last report of a step decides it; only a target leaving
// clears it. Other volumes (a ship's sensors, hazard and find zones) are not in the line
// of fire and have no say: a ship's own collision sensor would otherwise hide it.
class EnemySensorRule {
 public:
  static bool isTarget(const SceneObject& other);
  // True for an object whose colliders are all triggers.
  static bool volumeOnly(const SceneObject& other);
  static void stay(bool& flag, const SceneObject& other) {
    if (!volumeOnly(other)) flag = isTarget(other);
  }
  static void leave(bool& flag, const SceneObject& other) {
    if (isTarget(other)) flag = false;
  }
};

}  // namespace bs
