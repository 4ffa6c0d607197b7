#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// The trigger volume along the escort's right broadside: its flag tells the right guns whether
// an enemy ship lies in their line of fire.
class hitGunsUnitRight : public Component {
 public:
  bool _canFireUnitGR = false;

  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
