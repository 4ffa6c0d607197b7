#include "localization/LangSystem.h"

#include "localization/LanguageLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/store/PreferenceStore.h"

namespace bs {

bool LangSystem::servicesReady(const char* operation) {
  if (services().preferences && services().assets && services().log) return true;
  if (Log* log = services().log) {
    log->error(std::string("LangSystem.") + operation + " on " + object().name() +
               ": no preference store or asset folder");
  }
  return false;
}

void LangSystem::onCreate() {
  if (!servicesReady("onCreate")) return;
  LanguageLoader(*services().preferences, *services().assets, *services().log)
      .chooseOnFirstStart(services().systemLanguage);
  LangLoad();
}

void LangSystem::LangLoad() {
  if (!servicesReady("LangLoad")) return;
  LanguageLoader loader(*services().preferences, *services().assets, *services().log);
  if (!loader.LangLoad()) return;
  json = loader.json();
  loadedCode_ = loader.code();
}

void LangSystem::onStart() {
  if (!services().preferences) return;
  std::optional<std::string> stored = services().preferences->getText(LanguageLoader::kKey);
  // A stored code not in the list was loaded as another language (English): the flag shows
  // that one, so the next press visibly switches rather than storing what is shown already.
  for (const std::string* code : {stored ? &*stored : nullptr, &loadedCode_}) {
    if (!code) continue;
    for (std::size_t i = 0; i < langArray.size(); ++i) {
      if (langArray[i] == *code) {
        langIndex = static_cast<int>(i) + 1;
        showFlag(i);
        return;
      }
    }
  }
}

void LangSystem::switchLangBut() {
  if (langArray.empty()) {
    if (Log* log = services().log) log->error("LangSystem.switchLangBut on " + object().name() + ": no languages");
    return;
  }
  // An index outside the list (scene configuration) starts over rather than reading past it.
  int count = static_cast<int>(langArray.size());
  langIndex = (langIndex >= count || langIndex < 1) ? 1 : langIndex + 1;
  std::size_t position = static_cast<std::size_t>(langIndex - 1);
  if (!services().preferences) return;
  services().preferences->setText(LanguageLoader::kKey, langArray[position]);
  showFlag(position);
  LangLoad();
}

void LangSystem::showFlag(std::size_t position) {
  if (!langButImg) return;
  if (position >= flags.size()) {
    if (Log* log = services().log) {
      log->error("LangSystem on " + object().name() + ": no flag picture for " + langArray[position]);
    }
    return;
  }
  langButImg->image = flags[position];
}

}  // namespace bs
