#pragma once

#include <cstdint>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace bs {

class SceneObject;

enum class Space { Self, World };

// Position, rotation and scale of an object relative to its parent. World values are
// derived through the parent chain on demand.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 value) {
    localPosition_ = value;
    touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion value) {
    localRotation_ = value.normalized();
    touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::euler(degrees);
    touch();
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 value) {
    localScale_ = value;
    touch();
  }

  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
  // Scale accumulated through the parents (per axis, ignoring skew).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  // Moves by delta, given in the object's own axes (Self) or the world's.
  void translate(Vector3 delta, Space space = Space::Self);
  // Rotates by Euler angles about the object's own axes (Self) or the world's.
  void rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void rotate(Vector3 axis, float degrees, Space space = Space::Self);
  // Turns the forward axis toward a world point, keeping up toward worldUp.
  void lookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

  // Local direction to world (rotation only).
  Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }
  // Local point to world (scale, rotation, position).
  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;

  SceneObject& object() const { return *owner_; }

  // A stamp that rises whenever this transform is set or its object changes parent. Stamps
  // only grow, across all transforms, so the largest along the chain to the root changes
  // exactly when the world pose may have: code that saw the same chain stamp can skip work.
  std::uint64_t stamp() const { return stamp_; }
  std::uint64_t chainStamp() const;
  // The latest stamp given to any transform.
  static std::uint64_t latestStamp();

 private:
  friend class SceneObject;
  const Transform* parent() const;
  void touch();

  SceneObject* owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  std::uint64_t stamp_ = 0;
};

}  // namespace bs
