#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// The trigger volume along the escort's left broadside: its flag tells the left guns whether
// an enemy ship lies in their line of fire.
class hitGunsUnitLeft : public Component {
 public:
  bool _canFireUnitGL = false;

  void onTriggerStay(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
