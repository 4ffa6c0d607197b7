#pragma once

namespace bs {

class SceneObject;

// What an escort broadside sensor makes of the objects in its volume: only enemy ships are
// targets; the player's ship and anything else solid in the volume clears the flag on its
// report. Each report overwrites the flag, and only an enemy leaving clears it. As with the
// enemy's sensors, objects made only of trigger volumes have no say.
class EscortSensorRule {
 public:
  static void stay(bool& flag, const SceneObject& other);
  static void leave(bool& flag, const SceneObject& other);
};

}  // namespace bs
