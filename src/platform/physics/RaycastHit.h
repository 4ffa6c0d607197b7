#pragma once

#include "platform/core/Vector3.h"

namespace bs {

class Collider;
class SceneObject;

// The first collider a ray met. The pointers are valid until objects are next removed.
struct RaycastHit {
  SceneObject* object = nullptr;
  Collider* collider = nullptr;
  float distance = 0.0f;  // world units from the ray's origin
  Vector3 point;
  Vector3 normal;
};

}  // namespace bs
