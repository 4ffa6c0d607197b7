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
  Vector3 offset{0.0f, 30.0f, -36.0f};  // world units from the target at zoom 1
  Vector3 lookOffset{0.0f, 2.0f, 0.0f};  // world units above the target's origin to look at
  bool followHeading = false;  // turn the offset with the target's heading
  float smoothing = 0.35f;     // seconds to close most of the gap to the wanted pose, 0 to 5
  float zoom = 1.0f;           // offset factor: below 1 closer, above 1 farther
  float minZoom = 0.45f;       // 0.05 to 10
  float maxZoom = 2.2f;        // 0.05 to 10
  float zoomStep = 0.12f;      // fraction of the zoom per wheel notch or key press, 0 to 1
  float orbitSpeed = 0.0f;     // degrees per second around the target, -90 to 90
  float fieldOfView = 50.0f;   // vertical, degrees, 10 to 120
  float nearClip = 0.5f;       // world units, 0.01 to 100
  float farClip = 2500.0f;     // world units, 1 to 100000

  void onStart() override;
  void onFrame() override;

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

  float orbitAngle_ = 0.0f;
};

}  // namespace bs
