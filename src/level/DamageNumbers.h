#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class Scene;
class SceneObject;
class TypeRegistry;

// The damage of every hit, floating up where it landed: red on the player's own hull, gold
// on a ship of the enemy's (or the escort). One per level screen.
class DamageNumbers : public Component {
 public:
  TemplateRef numberTemplate;
  Color hullColor{1.0f, 0.32f, 0.25f, 1.0f};
  Color enemyColor{1.0f, 0.85f, 0.3f, 1.0f};
  float gap = 0.4f;

  enum class Struck { OwnHull, OtherShip };
  void show(Vector3 at, float damage, Struck struck);
  // Through the scene's one, if it has one.
  static void showIn(Scene& scene, Vector3 at, float damage, Struck struck);

  static void registerType(TypeRegistry& registry);

 private:
  // Where a new number goes: at the hit, or stacked above the numbers still in the air that
  // it would cover.
  Vector3 placeFor(Vector3 at, Vector2 size);

  std::vector<Handle<SceneObject>> inAir_;
};

}  // namespace bs
