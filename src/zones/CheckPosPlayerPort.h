#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class InterfaceOstrov;
class TypeRegistry;

// The port's building site: while a ship (the player's, the escort or an enemy) is on it,
// the port cannot be raised. One switch, not a count: the first ship to leave clears it.
class CheckPosPlayerPort : public Component {
 public:
  Handle<InterfaceOstrov> _interfaceOstrov;  // unset: found in the scene

  void onStart() override;
  void onTriggerEnter(SceneObject& other) override;
  void onTriggerExit(SceneObject& other) override;

  static void registerType(TypeRegistry& registry);

 private:
  void mark(SceneObject& other, bool onSite);
};

}  // namespace bs
