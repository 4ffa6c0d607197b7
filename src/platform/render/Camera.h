#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;

// The view the window shows (the object tagged "MainCamera"). Follows its target from an
// offset with smoothing, zooms between limits and may orbit slowly around the target. It
// moves its own object in every run, headless too, so whatever faces the camera (health
// bars) behaves the same with or without a window. Uses real time, so zoom works in a pause.
class Camera : public Component {
 public:
  Handle<SceneObject> target;
  Vector3 offset{0.0f, 30.0f, -36.0f};
  Vector3 lookOffset{0.0f, 2.0f, 0.0f};  // from the target, turned with the arm
  bool followHeading = false;
  float smoothing = 0.35f;
  float zoom = 1.0f;  // below 1 closer, above 1 farther
  float minZoom = 0.45f;
  float maxZoom = 2.2f;
  float zoomStep = 0.12f;
  float orbitSpeed = 0.0f;
  float fieldOfView = 50.0f;  // vertical, for a window 16:9 or wider
  float nearClip = 0.5f;
  float farClip = 2500.0f;

  void onStart() override;
  void onFrame() override;

  // The vertical angle for a window of that width to height: a window narrower than 16:9
  // keeps the sides a 16:9 one shows (the fight abeam of the ship) and sees more above and
  // below instead.
  float verticalFieldOfView(float aspect) const;

  void zoomIn() { zoomBy(-1.0f); }
  void zoomOut() { zoomBy(1.0f); }
  // Positive steps move out, negative in; the zoom stays within its limits.
  void zoomBy(float steps);

  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  // Where the camera wants to be for a target at that position and heading (degrees).
  Pose wantedPose(Vector3 targetPosition, float targetHeading) const;
  float orbitAngle() const { return orbitAngle_; }

 private:
  void follow(float seconds, bool snap);
  // The turn of the arm and of the look offset about the target, for its heading.
  Quaternion turnFor(float targetHeading) const;

  float orbitAngle_ = 0.0f;
};

}  // namespace bs
