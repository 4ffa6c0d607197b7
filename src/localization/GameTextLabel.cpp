/*
 * Copies the current text for its key into the Label beside it, once at start and then every
 * frame. The label is looked up each time, so one added later is picked up.
 */
#include "localization/GameTextLabel.h"

#include "localization/GameTexts.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace bs {

void GameTextLabel::onStart() {
  // Reported here because onFrame passes over a missing label silently.
  if (!getComponent<Label>()) {
    engine().log().info("GameTextLabel on '" + object().path() + "': no Label on the object; text " + key +
                        " is not shown");
  }
  // Fills the label at once instead of leaving its old text until the next frame.
  onFrame();
}

// Every frame, so a language switch shows at once.
void GameTextLabel::onFrame() {
  Label* label = getComponent<Label>();
  if (!label) return;
  std::string text = GameTexts::current().get(key);
  if (label->text != text) label->text = std::move(text);
}

void GameTextLabel::registerType(TypeRegistry& registry) {
  registry.add<GameTextLabel>("GameTextLabel")
      .field("key", &GameTextLabel::key, {"key of the text in the language's second file (ru_RU.extra.json)"});
}

}  // namespace bs
