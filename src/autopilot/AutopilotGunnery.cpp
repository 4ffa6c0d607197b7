#include "autopilot/AutopilotGunnery.h"

#include <algorithm>

#include "autopilot/AutopilotHelm.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputActions.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace bs {

namespace {

constexpr int kSettleFrames = 20;
constexpr float kMarkReach = 90.0f;    // units: marks farther off are another ship's business
constexpr float kPastTheMark = 0.8f;   // units beyond the marks the enemy's middle is held
constexpr float kLeanPerUnit = 12.0f;  // degrees turned in per unit too far
constexpr float kMostLean = 35.0f;

}  // namespace

void AutopilotGunnery::readMarks(Scene& scene, const FirePlayerGunsController& guns, Vector3 at) {
  float sum = 0.0f;
  int count = 0;
  scene.forEachObject(
      [&](SceneObject& object) {
        if (object.name() != "RangeMark" || !object.activeInHierarchy()) return true;
        Vector3 p = object.transform().position();
        float d = AutopilotHelm::seaDistance(p, at);
        if (d < kMarkReach) {
          sum += d;
          ++count;
        }
        return true;
      },
      false);
  if (count > 0 && guns.typeYadro >= 0 && guns.typeYadro < 3) range_[guns.typeYadro] = sum / count;
}

float AutopilotGunnery::engage(Scene& scene, const MovePlayerController& ship, const FirePlayerGunsController& guns,
                               Vector3 at, const SceneObject& enemy) {
  readMarks(scene, guns, at);
  Vector3 there = enemy.transform().position();
  float distance = AutopilotHelm::seaDistance(there, at);
  float bearing = deltaAngle(ship.xRotation, AutopilotHelm::headingTo(at, there));
  bool right = bearing > 0.0f;
  if (settle_ > 0) {
    --settle_;
  } else if (right ? !guns.clickFireRight : !guns.clickFireLeft) {
    helm_.tap(right ? InputActions::kFireRight : InputActions::kFireLeft);
    settle_ = kSettleFrames;
  } else {
    int best = chooseElevation(distance);
    if (best != guns.typeYadro) {
      static constexpr std::string_view kOrders[] = {InputActions::kElevation1, InputActions::kElevation2,
                                                     InputActions::kElevation3};
      helm_.tap(kOrders[best]);
      settle_ = kSettleFrames;
    }
  }
  // Abeam on the side it lies, leaning in or out until its hull stands just past where the
  // balls of the elevation laid come down (a ball meets a hull's near side before the sea).
  float abeam = AutopilotHelm::headingTo(at, there) + (right ? -90.0f : 90.0f);
  float want = range_[static_cast<std::size_t>(std::clamp(guns.typeYadro, 0, 2))] + kPastTheMark;
  float lean = std::clamp((distance - want) * kLeanPerUnit, -kMostLean, kMostLean);
  return abeam + (right ? lean : -lean);
}

int AutopilotGunnery::chooseElevation(float distance) const {
  // The longest reach that does not pass the enemy by much; the shortest when it is nearer.
  int best = 0;
  for (int e = 0; e < 3; ++e) {
    if (range_[static_cast<std::size_t>(e)] <= distance + 2.0f &&
        range_[static_cast<std::size_t>(e)] >= range_[static_cast<std::size_t>(best)]) {
      best = e;
    }
  }
  return best;
}

void AutopilotGunnery::steer(const MovePlayerController& ship, float heading) {
  helm_.steer(ship, wrapDegrees(heading));
}

void AutopilotGunnery::ceaseFire(const FirePlayerGunsController& guns) {
  if (settle_ > 0) {
    --settle_;
    return;
  }
  if (!guns.clickFireOff) {
    // Pressing the manned side's key again stands its guns down.
    helm_.tap(guns.clickFireRight ? InputActions::kFireRight : InputActions::kFireLeft);
    settle_ = kSettleFrames;
  }
}

}  // namespace bs
