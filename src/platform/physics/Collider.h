#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/Vector3.h"
#include "platform/physics/WorldVolume.h"
#include "platform/scene/Component.h"

class btCollisionShape;

namespace bs {

class PhysicsWorld;

// The numbers a collider's shape is built from, with the object's world scale. The world
// compares them every step and rebuilds the shape when they change: bit for bit, which is
// cheaper for every body every step, and a value that is not a number then counts as
// unchanged instead of rebuilding the shape each step.
struct ShapeKey {
  std::array<float, 10> values{};
  const void* source = nullptr;  // mesh data the shape was built from
  bool operator==(const ShapeKey& other) const {
    return source == other.source && std::memcmp(values.data(), other.values.data(), sizeof(values)) == 0;
  }
};

// A Bullet shape made for a collider, with whatever data it points into.
struct BuiltShape {
  std::shared_ptr<void> data;  // what the shape points into (triangle arrays); outlives it
  std::shared_ptr<btCollisionShape> shape;
  float smallestExtent = 0.0f;  // world units, for continuous collision of fast bodies
  bool staticOnly = false;      // triangle meshes cannot be dynamic in Bullet
  WorldVolume volume;           // the same shape about the collider's origin, for exact tests
};

// A collision volume on its object. Solid colliders collide and report collision enter;
// triggers never push anything and report enter, stay and exit. The shape is placed at
// `center` in the object's own axes and grows with the object's world scale.
class Collider : public Component {
 public:
  bool isTrigger = false;
  // Large sensors that only care about solid bodies would otherwise overlap each other.
  bool meetsTriggers = true;
  Vector3 center;

  void onActivate() override;
  void onDeactivate() override;
  void onRemove() override;

  // The shape for this world scale, or an empty shape with `error` saying why not.
  virtual BuiltShape buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const = 0;
  // What buildShape depends on besides the scale.
  virtual ShapeKey shapeKey(const PhysicsWorld& world) const = 0;

  // The component as a collider, or null, by componentAs's kept answers: contact handlers
  // ask this of every object in a sensor, every step.
  static const Collider* of(const Component& component);
  // True for an object with colliders, all of them triggers: a sensor or a zone, not a body.
  static bool triggersOnly(const SceneObject& object);
};

}  // namespace bs
