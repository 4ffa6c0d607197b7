#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace bs {

class SceneObject;

// Tells the player, for as long as it lasts, that progress is waiting to be saved: the
// preference store refused a save (another program holding it, a full disk) and keeps
// retrying. At the start of a run whose save file was found damaged and set aside, it first
// says for a while which progress the game kept. The game spawns it into every scene.
class SaveNotice : public Component {
 public:
  Handle<SceneObject> panel;  // shown while a save waits
  Handle<Label> label;        // gets the notice's text in the current language

  static constexpr const char* kText = "saveRetrying";  // its key in the language's second file
  static constexpr float kRecoverySeconds = 12.0f;      // real seconds the damaged-file notice stays

  void onFrame() override;

 private:
  float recoveryShownFor_ = 0.0f;
};

}  // namespace bs
