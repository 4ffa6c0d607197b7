/*
 * Stores where to go, and asks the navigation world for status, remaining distance and velocity on
 * each call. With no world these give Idle, 0 and zero. The world knows the agent from activation
 * until deactivation or removal.
 */
#include "platform/navigation/NavigationAgent.h"

#include <limits>

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Services.h"
#include "platform/scene/Transform.h"

namespace bs {

// Only records the point; isStopped is left as it was.
void NavigationAgent::setDestination(Vector3 point) {
  destination_ = point;
  hasDestination_ = true;
}

void NavigationAgent::resetPath() { hasDestination_ = false; }

bool NavigationAgent::warp(Vector3 position) {
  // Must come first: the world is handed the agent without the point.
  transform().setPosition(position);
  NavigationWorld* world = services().navigation;
  return world && world->warp(*this);
}

NavigationAgent::Status NavigationAgent::status() const {
  NavigationWorld* world = services().navigation;
  return world ? world->statusOf(*this) : Status::Idle;
}

float NavigationAgent::remainingDistance() const {
  NavigationWorld* world = services().navigation;
  return world ? world->remainingDistanceOf(*this) : 0.0f;
}

Vector3 NavigationAgent::velocity() const {
  NavigationWorld* world = services().navigation;
  return world ? world->velocityOf(*this) : Vector3::zero();
}

void NavigationAgent::onActivate() {
  if (NavigationWorld* world = services().navigation) world->addAgent(*this);
}

void NavigationAgent::onDeactivate() {
  if (NavigationWorld* world = services().navigation) world->removeAgent(*this);
}

void NavigationAgent::onRemove() {
  if (NavigationWorld* world = services().navigation) world->removeAgent(*this);
}

}  // namespace bs
