#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace bs::test {

// Every contact heard by a ContactRecorder, as "zone: enter ship"; kept after the
// recording objects are destroyed.
inline std::vector<std::string>& contactLog() {
  static std::vector<std::string> lines;
  return lines;
}

// Writes down every contact its object hears: "enter rock", "stay rock", "exit rock", "hit rock".
class ContactRecorder : public Component {
 public:
  void onTriggerEnter(SceneObject& other) override { note("enter " + other.name()); }
  void onTriggerStay(SceneObject& other) override { note("stay " + other.name()); }
  void onTriggerExit(SceneObject& other) override { note("exit " + other.name()); }
  void onCollisionEnter(SceneObject& other) override { note("hit " + other.name()); }
  void note(const std::string& what) { contactLog().push_back(object().name() + ": " + what); }
};

// Runs of the same line folded: "stay rock", "stay rock" -> "stay rock x2".
inline std::vector<std::string> folded(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t end = i;
    while (end < lines.size() && lines[end] == lines[i]) ++end;
    out.push_back(end - i == 1 ? lines[i] : lines[i] + " x" + std::to_string(end - i));
    i = end;
  }
  return out;
}

// An engine with a physics world and helpers to build bodies; one fixed step per frame.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsFixture() {
    contactLog().clear();
    engine.log().setEcho(false);
    registerPhysicsComponents(engine.types());
    engine.types().add<ContactRecorder>("ContactRecorder");
    world.attach(engine);
  }

  Scene& scene() { return engine.scene(); }

  SceneObject& box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false,
                   SceneObject* parent = nullptr) {
    SceneObject& object = scene().createObject(name, parent);
    object.transform().setPosition(position);
    auto& collider = object.addComponent<BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    object.addComponent<ContactRecorder>();
    return object;
  }

  SceneObject& ball(const std::string& name, Vector3 position, float radius, Vector3 velocity,
                    bool gravity = false) {
    SceneObject& object = scene().createObject(name);
    object.transform().setPosition(position);
    object.addComponent<SphereCollider>().radius = radius;
    auto& body = object.addComponent<Rigidbody>();
    body.useGravity = gravity;
    body.velocity = velocity;
    object.addComponent<ContactRecorder>();
    return object;
  }

  static Rigidbody& makeKinematic(SceneObject& object) {
    auto& body = object.addComponent<Rigidbody>();
    body.kind = Rigidbody::Kind::Kinematic;
    return body;
  }

  // What the recorder on the object of that name heard, runs folded.
  static std::vector<std::string> heard(const std::string& name) {
    std::vector<std::string> lines;
    std::string prefix = name + ": ";
    for (const std::string& line : contactLog()) {
      if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    }
    return folded(lines);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kStep);
  }

  PhysicsWorld world;  // declared first: it outlives the engine's scenes
  Engine engine;
};

}  // namespace bs::test
