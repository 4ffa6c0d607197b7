#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class NavigationAgent;
class SceneObject;
class TypeRegistry;

// Chases the player's ship over the sea's navigation mesh: every frame its own agent's
// destination is where the ship is.
class NavMoveNPC : public Component {
 public:
  Handle<SceneObject> playerToNav;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);

 private:
  Handle<NavigationAgent> agent_;
};

}  // namespace bs
