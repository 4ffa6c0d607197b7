#pragma once

#include <vector>

#include "platform/scene/Handle.h"

namespace bs {

class Scene;
class SceneObject;

// A contact found during a physics step, delivered to the components of `self` after it.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  Kind kind;
  Handle<SceneObject> self;
  Handle<SceneObject> other;
};

// The seam between the frame loop and physics: each fixed step the loop calls step and
// then takes the buffered contacts and hands them to components.
class PhysicsStep {
 public:
  virtual ~PhysicsStep() = default;
  virtual void step(Scene& scene, float seconds) = 0;
  virtual void takeEvents(std::vector<ContactEvent>& out) = 0;
};

}  // namespace bs
