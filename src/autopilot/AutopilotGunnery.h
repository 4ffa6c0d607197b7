#pragma once

#include <array>

#include "platform/core/Vector3.h"

namespace bs {

class AutopilotHelm;
class FirePlayerGunsController;
class MovePlayerController;
class Scene;
class SceneObject;

// The autopilot in a fight: mans the broadside the enemy lies on, lays the guns at the
// elevation whose marks on the sea fall nearest the enemy, and keeps the enemy abeam.
class AutopilotGunnery {
 public:
  explicit AutopilotGunnery(AutopilotHelm& helm) : helm_(helm) {}

  // One frame of the fight against `enemy`; `clear(heading)` says whether the water ahead
  // on a heading is free of land.
  template <typename Clear>
  void fight(Scene& scene, const MovePlayerController& ship, const FirePlayerGunsController& guns, Vector3 at,
             const SceneObject& enemy, Clear clear) {
    float heading = engage(scene, ship, guns, at, enemy);
    for (float swing : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
      if (clear(heading + swing)) {
        heading += swing;
        break;
      }
    }
    steer(ship, heading);
  }
  // Stands the guns down when no enemy is near.
  void ceaseFire(const FirePlayerGunsController& guns);

  const std::array<float, 3>& ranges() const { return range_; }
  static constexpr float kEngageDistance = 70.0f;  // units: an enemy this near is fought

 private:
  // Mans and lays the guns; gives the heading that brings the enemy abeam.
  float engage(Scene& scene, const MovePlayerController& ship, const FirePlayerGunsController& guns, Vector3 at,
               const SceneObject& enemy);
  void steer(const MovePlayerController& ship, float heading);
  int chooseElevation(float distance) const;
  void readMarks(Scene& scene, const FirePlayerGunsController& guns, Vector3 at);

  AutopilotHelm& helm_;
  // Where the balls come down at each elevation (normal, low, long), as the marks showed it.
  std::array<float, 3> range_{14.0f, 22.0f, 32.0f};
  int settle_ = 0;  // frames to leave a new order before the next
};

}  // namespace bs
