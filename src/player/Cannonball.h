#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

class Damageable;
class SceneObject;

// What both kinds of cannonball share. A ball lives 4 seconds. Entering a ship's volume
// hurts every Damageable there (enemy ships, the escort) and flies on; a solid contact ends
// the flight with a splash on "Water" or an impact anywhere else, shown by a copy of the
// matching effect child that removes itself, and hides the ball.
class Cannonball : public Component {
 public:
  Handle<SceneObject> WaterDetonat;
  Handle<SceneObject> GrundDetonat;

  static constexpr float kLifetime = 4.0f;       // seconds from the ball's creation
  static constexpr float kSplashSeconds = 1.0f;  // lifetime of a splash copy
  static constexpr float kImpactSeconds = 6.0f;  // lifetime of an impact copy

  void onCreate() override;
  void onStart() override;
  void onTriggerEnter(SceneObject& other) override;
  void onCollisionEnter(SceneObject& other) override;

  // The effect copy the ball left, if any (for tests and scripts).
  SceneObject* detonation() const { return detonation_.get(); }

 protected:
  // The damage of a hit now.
  virtual float hitDamage() = 0;

  template <typename T>
  static TypeBuilder<T> addEffectFields(TypeBuilder<T> builder);

 private:
  void strike(SceneObject& other);
  void detonate(const Handle<SceneObject>& effect, float seconds);

  // Ships already hit: a ball hurts each ship once, whether its trigger volume or its solid
  // contact reports the hit first (a hidden ball hears nothing more in that step).
  std::vector<Handle<Damageable>> struck_;
  Handle<SceneObject> detonation_;
  bool landed_ = false;
};

template <typename T>
TypeBuilder<T> Cannonball::addEffectFields(TypeBuilder<T> builder) {
  builder.field("WaterDetonat", &Cannonball::WaterDetonat,
                "splash effect for a hit on water, a hidden child of the ball")
      .field("GrundDetonat", &Cannonball::GrundDetonat,
             "impact effect for a hit on anything else, a hidden child of the ball");
  return builder;
}

}  // namespace bs
