/*
 * Steers an attacker in fixed steps between two modes, closing in and orbiting, chosen by its
 * distance to the target. isCircle carries the mode from one step to the next, and angleAttack
 * keeps the place on the orbit. The state is logged after steering, so each line shows the result
 * of that step.
 */
#include "prototypes/TestMoveCircle.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {
std::string textOf(Vector3 v) {
  return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
}
}  // namespace

void TestMoveCircle::onFixedStep() {
  SceneObject* target = targetPlayer.get();
  if (!target) {
    noTarget_.write(*services().log, object().path() + ": TestMoveCircle has no targetPlayer");
    return;
  }
  steer(*target);
  services().log->info(textOf(transform().position()) + "  Atack :  " + (isCircle ? "true" : "false") +
                       "   Угол атаки : " + formatNumber(angleAttack));
}

void TestMoveCircle::steer(const SceneObject& target) {
  const float step = time().deltaTime;
  Transform& self = transform();
  Vector3 aim = target.transform().position();
  // Uses the mode left by the previous step. With health at 0 or less neither branch below runs,
  // so the mode stays as it was and a ship that was closing in still turns.
  if (!isCircle) {
    Vector3 toTarget = aim - self.position();
    if (toTarget.lengthSquared() > 0.0f) {
      // The share applies to the turn that remains: at speedRotation 1 and a step of 0.02 s it is
      // 2 percent, so the turn slows as it nears the target.
      self.setRotation(Quaternion::slerp(self.rotation(), Quaternion::lookRotation(toTarget), speedRotation * step));
    }
  }
  if (Vector3::distance(self.position(), aim) >= distanceAttack && health > 0.0f) {
    // A target that has moved away ends the orbit here, unless the step forward brings the ship
    // back inside below.
    isCircle = false;
    self.translate(Vector3::forward() * (speedMove * step));
  }
  // Measured again: the step forward may have brought it inside.
  if (Vector3::distance(self.position(), aim) < distanceAttack && health > 0.0f) {
    isCircle = true;
    // The angle is not reset on leaving the orbit, so a later orbit goes on from the stored value.
    angleAttack += step * kOrbitRate;
    float turn = speedMove * angleAttack;
    // The place is set outright, level with the target. At speedMove 1 the ship goes round at 0.05
    // radians a second, which at radius 30 is 1.5 units a second.
    self.setPosition({std::cos(turn) * distanceAttack + aim.x, aim.y, std::sin(turn) * distanceAttack + aim.z});
  }
}

void TestMoveCircle::registerType(TypeRegistry& registry) {
  registry.add<TestMoveCircle>("TestMoveCircle")
      .field("targetPlayer", &TestMoveCircle::targetPlayer, "the object it closes in on and circles")
      .field("isCircle", &TestMoveCircle::isCircle, "it is circling (it turns toward the target only while not)")
      .field("health", &TestMoveCircle::health, {"at 0 or less it neither closes in nor circles", "hit points"})
      .field("speedRotation", &TestMoveCircle::speedRotation,
             {"share of the turn toward the target made per second", "fraction", atLeast(0)})
      .field("distanceAttack", &TestMoveCircle::distanceAttack,
             {"it circles inside this distance, at this radius", "units", atLeast(0)})
      .field("speedMove", &TestMoveCircle::speedMove,
             {"speed while closing in; also multiplies the orbit angle", "units/s", atLeast(0)})
      .field("angleAttack", &TestMoveCircle::angleAttack,
             {"orbit angle, growing by 1/20 a second of circling", "radians"});
}

}  // namespace bs
