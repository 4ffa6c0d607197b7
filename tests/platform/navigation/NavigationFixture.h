/*
 * Provides the engine, the navigation world and the scene building helpers that the navigation
 * tests share. Land is a tagged box whose outline reaches the mesh bake through a callback, so
 * tests describe coasts with ordinary colliders. Tests create the sea, land and ships first and
 * then advance time with the stepping helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace bs::test {

// An engine with a navigation world whose land comes from colliders, as the game wires it;
// one fixed step per frame.
class NavigationFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  NavigationFixture() {
    engine.log().setEcho(false);
    registerPhysicsComponents(engine.types());
    registerNavigationComponents(engine.types());
    engine.addTag("Grund");
    navigation.attach(engine);
    // The callback keeps a pointer to the fixture, which is valid because the fixture owns the
    // world that holds it. The physics world only serves the outlines here and is not attached to
    // the engine.
    navigation.setObstacleShapes([this](const SceneObject& object, std::vector<std::vector<Vector3>>& out) {
      ColliderFootprint::append(object, &physics, out);
    });
  }

  Scene& scene() { return engine.scene(); }

  SceneObject& sea(Vector2 size = {200, 200}, float agentRadius = 2.0f) {
    SceneObject& object = scene().createObject("Sea");
    auto& area = object.addComponent<NavigationArea>();
    area.size = size;
    area.agentRadius = agentRadius;
    return object;
  }

  SceneObject& land(const std::string& name, Vector3 center, Vector3 size) {
    SceneObject& object = scene().createObject(name);
    // The tag is what makes the box an obstacle; an untagged collider is sailed over.
    object.setTag("Grund");
    object.transform().setPosition(center);
    object.addComponent<BoxCollider>().size = size;
    return object;
  }

  NavigationAgent& ship(const std::string& name, Vector3 position, float speed = 10.0f) {
    SceneObject& object = scene().createObject(name);
    object.transform().setPosition(position);
    auto& agent = object.addComponent<NavigationAgent>();
    // Fixed values keep the tests independent of the component's defaults. At an acceleration of
    // 20 the usual speed of 10 is reached in about half a second.
    agent.speed = speed;
    agent.acceleration = 20.0f;
    agent.angularSpeed = 180.0f;
    return agent;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kStep);
  }

  // Steps until every listed agent has arrived, at most `limit` seconds; returns the steps taken.
  int runUntilArrived(std::initializer_list<NavigationAgent*> agents, float limit) {
    int steps = 0;
    auto allArrived = [&] {
      for (NavigationAgent* agent : agents) {
        if (agent->status() != NavigationAgent::Status::Arrived) return false;
      }
      return true;
    };
    // Running out of time is not reported as a failure, so callers check the status afterwards.
    // The status is read before the first step: agents that have already arrived cost none, and a
    // limit of 60 s allows about 3000.
    while (!allArrived() && steps < static_cast<int>(limit / kStep)) {
      frames(1);
      ++steps;
    }
    return steps;
  }

  // Height is left out, so a ship above or below its destination still counts as being there.
  static float distanceOnSea(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  PhysicsWorld physics;  // declared first: both worlds outlive the engine's scenes
  NavigationWorld navigation;
  Engine engine;
};

}  // namespace bs::test
