#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// A hazard volume (a reef, a rock): every ship entering it takes colDamage, the player's
// ship through its hull damage (it stops dead), enemies and the escort through TakeDamage.
class collisionDamage : public Component {
 public:
  float colDamage = 300.0f;

  void onTriggerEnter(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
