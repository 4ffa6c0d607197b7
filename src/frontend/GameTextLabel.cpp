/*
 * Copies the text for the key into the object's own Label each frame, doing nothing when there is
 * no Label.
 */
#include "frontend/GameTextLabel.h"

#include "localization/GameTexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace bs {

void GameTextLabel::onFrame() {
  Label* label = object().getComponent<Label>();
  if (!label) return;
  std::string text = GameTexts::current().get(key);
  if (label->text != text) label->text = std::move(text);
}

}  // namespace bs
