/*
 * Describes the language components to the type registry, binding names to members so that fields
 * and operations can be reached by text.
 */
#include "localization/LocalizationComponents.h"

#include "localization/GameTextLabel.h"
#include "localization/LangSystem.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerLocalizationComponents(TypeRegistry& registry) {
  // langIndex has only a lower limit here; switchLangBut starts again from 1 when the index is at
  // or past the end of langArray.
  registry.add<LangSystem>("LangSystem")
      .field("json", &LangSystem::json, "text of the language file last loaded")
      .field("langButImg", &LangSystem::langButImg, "the flag button's picture")
      .field("flags", &LangSystem::flags, "flag image names, one per entry of langArray")
      .field("langIndex", &LangSystem::langIndex,
             {"position of the current language in langArray, counted from 1", "", atLeast(1)})
      .field("langArray", &LangSystem::langArray, "language codes in switch order")
      .operation("LangLoad", &LangSystem::LangLoad)
      .operation("switchLangBut", &LangSystem::switchLangBut);
  GameTextLabel::registerType(registry);
}

}  // namespace bs
