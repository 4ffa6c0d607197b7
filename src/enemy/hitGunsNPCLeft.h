#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// The trigger volume along an enemy ship's left broadside: its flag tells the left guns
// whether the player's ship or the escort lies in their line of fire.
class hitGunsNPCLeft : public Component {
 public:
  bool _canFireEnemyGL = false;

  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
