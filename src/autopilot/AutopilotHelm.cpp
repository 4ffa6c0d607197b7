/*
 * Turns a wanted heading or goal into keys held and let go on Input. Taps last until the next
 * beginFrame, so that must run once per frame before new orders, while rudder keys stay down until
 * a later call changes them. sailTo picks a point on the stored route and passes its heading to
 * steer.
 */
#include "autopilot/AutopilotHelm.h"

#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/core/Quaternion.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "player/MovePlayerController.h"

namespace bs {

namespace {

constexpr float kHeadingSlack = 3.0f;   // degrees off the heading left to drift
constexpr float kCornerReached = 9.0f;  // units from a route corner counted as passed
constexpr int kReplanFrames = 120;      // the route is searched anew this often

}  // namespace

void AutopilotHelm::beginFrame() {
  for (std::string_view action : tapped_) input_.setHeld(action, false);
  tapped_.clear();
}

void AutopilotHelm::tap(std::string_view action) {
  input_.setHeld(action, true);
  tapped_.push_back(action);
}

void AutopilotHelm::hold(std::string_view action, bool held) {
  bool& flag = action == InputActions::kLeft ? left_ : right_;
  if (flag == held) return;
  flag = held;
  input_.setHeld(action, held);
}

void AutopilotHelm::center() {
  hold(InputActions::kLeft, false);
  hold(InputActions::kRight, false);
}

float AutopilotHelm::headingTo(Vector3 from, Vector3 to) {
  return wrapDegrees(std::atan2(to.x - from.x, to.z - from.z) * kDegreesPerRadian);
}

float AutopilotHelm::seaDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

float AutopilotHelm::steer(const MovePlayerController& helm, float heading) {
  if (helm.curSpeedShip <= 0.0f && !helm.isForwardOn) tap(InputActions::kAhead);
  // At rotation 350 with heading 10 the turn left is 20, not -340, so the right key is held.
  float left = deltaAngle(helm.xRotation, heading);
  // The rudder is let go a little early: the heading goes on turning for a step.
  hold(InputActions::kRight, left > kHeadingSlack);
  hold(InputActions::kLeft, left < -kHeadingSlack);
  return left;
}

float AutopilotHelm::sailTo(const MovePlayerController& helm, Vector3 from, Vector3 goal, const NavigationWorld* sea) {
  if (!hasRoute_ || Vector3::distance(goal, goal_) > 1.0f || --replan_ <= 0) {
    goal_ = goal;
    hasRoute_ = true;
    replan_ = kReplanFrames;
    route_ = sea ? sea->route(from, goal) : std::vector<Vector3>{};
  }
  // Aims at the first corner more than 9 units off: with corners at 4, 20 and 45 units, that is
  // the second. An empty route, or one whose corners are all near, means straight for the goal.
  Vector3 aim = goal;
  for (const Vector3& corner : route_) {
    if (seaDistance(corner, from) > kCornerReached) {
      aim = corner;
      break;
    }
  }
  steer(helm, headingTo(from, aim));
  return seaDistance(from, goal);
}

void AutopilotHelm::stop(const MovePlayerController& helm) {
  center();
  if (helm.isForwardOn) tap(InputActions::kStop);
}

void AutopilotHelm::reset() {
  // goal_ may keep its old value, as a false hasRoute_ alone forces a new search.
  hasRoute_ = false;
  route_.clear();
  center();
}

}  // namespace bs
