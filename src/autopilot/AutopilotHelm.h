#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

class Input;
class MovePlayerController;
class NavigationWorld;

// The autopilot's hands on the helm: the key map's actions held and let go on Input, as a
// player's keys are. Steers for a heading, or along the water route to a point.
class AutopilotHelm {
 public:
  explicit AutopilotHelm(Input& input) : input_(input) {}

  // Lets go of what was only tapped last frame (a press lasts one frame).
  void beginFrame();
  // A key pressed and let go again next frame.
  void tap(std::string_view action);
  // Turns towards the heading (degrees, 0 north, clockwise), under way. Gives the turn still
  // to make, in degrees, -180 to 180.
  float steer(const MovePlayerController& helm, float heading);
  // Sails along the water route to `goal`; gives the distance left in a straight line.
  float sailTo(const MovePlayerController& helm, Vector3 from, Vector3 goal, const NavigationWorld* sea);
  void stop(const MovePlayerController& helm);
  // Lets go of the rudder keys.
  void center();
  // Forgets the route (a new level, a new goal).
  void reset();

  // The heading from one point to another, degrees 0 to 360.
  static float headingTo(Vector3 from, Vector3 to);
  // The distance on the sea plane, heights left out.
  static float seaDistance(Vector3 a, Vector3 b);

 private:
  void hold(std::string_view action, bool held);

  Input& input_;
  std::vector<std::string_view> tapped_;
  bool left_ = false;
  bool right_ = false;
  Vector3 goal_;
  bool hasRoute_ = false;
  std::vector<Vector3> route_;
  int replan_ = 0;
};

}  // namespace bs
