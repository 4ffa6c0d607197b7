/*
 * Stores each pose relative to the parent and works out world values by recursing up to the root
 * on every call, with nothing cached. World setters convert into the parent's frame before
 * storing, so their result depends on the parent's pose at that moment. Each change takes a new
 * number from one shared counter, which tells callers when a chain may have moved.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace bs {

namespace {
std::uint64_t lastStamp = 0;  // one game thread

// An axis scaled to 0 gives 0 instead of infinity or NaN.
Vector3 divideSafe(Vector3 a, Vector3 b) {
  auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

void Transform::touch() { stamp_ = ++lastStamp; }

std::uint64_t Transform::latestStamp() { return lastStamp; }

std::uint64_t Transform::chainStamp() const {
  std::uint64_t latest = stamp_;
  // Moving an ancestor moves this object too, so the largest stamp counts: own 5, parent 9, root 2
  // gives 9.
  for (const SceneObject* at = owner_->parent(); at; at = at->parent()) latest = std::max(latest, at->transform().stamp_);
  return latest;
}

const Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
  touch();
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion world) {
  const Transform* p = parent();
  localRotation_ = p ? (p->rotation().inverse() * world).normalized() : world.normalized();
  touch();
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::transformPoint(Vector3 local) const {
  // Scale first, then rotate, then move: with scale 2, no rotation and position 5, a local x of 1
  // becomes 7 in the parent's frame.
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  Vector3 inParent = p ? p->inverseTransformPoint(world) : world;
  // Undoes the steps of transformPoint in reverse order: (7 - 5) / 2 gives back 1.
  return divideSafe(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

void Transform::translate(Vector3 delta, Space space) {
  // Only the rotation is applied, so the object's scale does not stretch the distance moved.
  Vector3 worldDelta = space == Space::Self ? rotation() * delta : delta;
  setPosition(position() + worldDelta);
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
  Quaternion turn = Quaternion::euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    localRotation_ = (localRotation_ * turn).normalized();
    touch();
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
  Quaternion turn = Quaternion::angleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = (localRotation_ * turn).normalized();
    touch();
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::lookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 direction = worldPoint - position();
  // Within about 1e-6 units of the point there is no usable direction, so the rotation stays as it
  // is.
  if (direction.lengthSquared() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(direction, worldUp));
}

}  // namespace bs
