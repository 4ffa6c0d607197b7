#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class TypeRegistry;

// The island's approach: while the player's ship is inside, the control that opens the
// island menu is offered.
class OstrovMenu : public Component {
 public:
  Handle<SceneObject> menuOstrov;  // the control offered near the island

  void onTriggerEnter(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
