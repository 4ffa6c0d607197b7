#pragma once

#include "level/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class GameManager;
class TypeRegistry;

// A resource spot at sea. The player's ship or the escort sailing into it asks the level
// controller for the resource-find panel, stops game time and takes the spot away; it acts
// once.
class resDestroy : public Component {
 public:
  Handle<GameManager> _openMenuRes;  // the level controller; unset: found in the scene

  void onStart() override;
  void onTriggerEnter(SceneObject& other) override { pickUp(other); }
  void onTriggerStay(SceneObject& other) override { pickUp(other); }

  bool taken() const { return taken_; }

  static void registerType(TypeRegistry& registry);

 private:
  void pickUp(SceneObject& other);

  bool taken_ = false;
  OneTimeNote noController_;
};

}  // namespace bs
