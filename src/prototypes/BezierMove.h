#pragma once

#include <array>

#include "platform/core/OneTimeNote.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// Runs its object along the cubic Bezier curve of four control objects in 100 seconds,
// facing along the curve, and rests at the last point; the curve parameter keeps growing.
class BezierMove : public Component {
 public:
  static constexpr float kSpeed = 0.01f;  // curve parameter per second of game time

  Handle<SceneObject> P0, P1, P2, P3;
  float t = 0.0f;

  void onFrame() override;

  // The curve's point and direction at c (0 to 1).
  static Vector3 point(const std::array<Vector3, 4>& p, float c);
  static Vector3 direction(const std::array<Vector3, 4>& p, float c);

  static void registerType(TypeRegistry& registry);

 private:
  OneTimeNote noPoints_;
};

}  // namespace bs
