/*
 * Holds the camera on an arm from its target. Each frame turns the orbit angle, derives a wanted
 * pose from the target's position and heading, and eases toward it; the start snaps there instead.
 * Zoom only scales the arm, so a change shows at the next follow.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace bs {

void Camera::onStart() { follow(0.0f, true); }

void Camera::onFrame() { follow(time().unscaledDeltaTime, false); }

float Camera::verticalFieldOfView(float aspect) const {
  constexpr float kWidest = 16.0f / 9.0f;
  float degrees = std::clamp(fieldOfView, 10.0f, 120.0f);
  // The negated test also catches a NaN aspect.
  if (!(aspect > 0.0f) || aspect >= kWidest) return degrees;
  // Narrower views keep the horizontal extent of 16:9 by growing vertically: 60 degrees at aspect
  // 1 becomes about 91.5.
  float halfTangent = std::tan(degrees * 0.5f * kRadiansPerDegree) * kWidest / aspect;
  return std::min(2.0f * std::atan(halfTangent) / kRadiansPerDegree, 150.0f);
}

void Camera::zoomBy(float steps) {
  float low = std::min(minZoom, maxZoom);
  float high = std::max(minZoom, maxZoom);
  // Steps compound, so equal steps in and out cancel unless clamped: zoomStep 0.1 and 2 steps give
  // 1.21.
  float factor = std::pow(1.0f + std::clamp(zoomStep, 0.0f, 1.0f), steps);
  if (!std::isfinite(factor)) return;
  zoom = std::clamp(zoom * factor, low, high);
}

Quaternion Camera::turnFor(float targetHeading) const {
  return Quaternion::euler(0.0f, orbitAngle_ + (followHeading ? targetHeading : 0.0f), 0.0f);
}

Camera::Pose Camera::wantedPose(Vector3 targetPosition, float targetHeading) const {
  // The arm and the point looked at turn together, so the view ahead of the ship is the
  // same on every heading.
  Quaternion turn = turnFor(targetHeading);
  Pose pose;
  pose.position = targetPosition + turn * (offset * zoom);
  pose.rotation = Quaternion::lookRotation(targetPosition + turn * lookOffset - pose.position);
  return pose;
}

void Camera::follow(float seconds, bool snap) {
  orbitAngle_ = wrapDegrees(orbitAngle_ + orbitSpeed * seconds);
  SceneObject* followed = target.get();
  if (!followed) return;
  const Transform& aim = followed->transform();
  float heading = aim.eulerAngles().y;
  Pose wanted = wantedPose(aim.position(), heading);
  Transform& own = transform();
  // Exponential approach: the same feel at any frame rate.
  float blend = (snap || smoothing <= 0.0f) ? 1.0f : 1.0f - std::exp(-3.0f * seconds / smoothing);
  Vector3 position = Vector3::lerp(own.position(), wanted.position, blend);
  own.setPosition(position);
  // Aimed from the eased position, not wanted.rotation, so the look point stays centred while the
  // arm lags.
  Vector3 look = aim.position() + turnFor(heading) * lookOffset - position;
  if (look.lengthSquared() > 1e-8f) own.setRotation(Quaternion::lookRotation(look));
}

}  // namespace bs
