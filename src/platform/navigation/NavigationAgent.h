#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// A ship steered over the sea's navigation mesh by the crowd. The agent moves its
// object on the sea plane (its height is kept), keeps it level and turns it toward its
// velocity at the angular speed. Agents avoid land and one another.
class NavigationAgent : public Component {
 public:
  enum class Status {
    Idle,        // no destination, or stopped
    Moving,      // on its way
    Arrived,     // within the stopping distance of its destination (or of the nearest water to it)
    Unreachable  // no water path there; the agent waits where it is
  };

  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;
  float stoppingDistance = 0.0f;
  float radius = 0.0f;
  bool isStopped = false;

  // Where to go. A point off the water goes to the nearest water; setting the same point
  // again (within half a unit) every step does not search the path anew.
  void setDestination(Vector3 point);
  void resetPath();
  bool hasDestination() const { return hasDestination_; }
  Vector3 destination() const { return destination_; }

  // Puts the object at this point and its agent on the nearest water, with no sweep:
  // what placing a ship by script or by code must call. False when there is no water
  // near (the object is placed anyway). Moving the transform directly has the same effect
  // at the next step.
  bool warp(Vector3 position);

  Status status() const;
  // Distance along the path still to go; 0 when idle, infinite when unreachable.
  float remainingDistance() const;
  Vector3 velocity() const;

  void onActivate() override;
  void onDeactivate() override;
  void onRemove() override;

 private:
  friend void registerNavigationComponents(TypeRegistry& types);

  Vector3 destination_;
  bool hasDestination_ = false;
};

}  // namespace bs
