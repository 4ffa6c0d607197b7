/*
 * Chooses each frame what the notice says and whether its panel shows: news of a damaged save file
 * goes first, then saves still waiting. The told mark lives in the store, so it outlasts this
 * component.
 */
#include "profile/SaveNotice.h"

#include "localization/GameTexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/store/PreferenceStore.h"

namespace bs {

namespace {
// Null for Nothing, which makes onFrame skip the recovery notice.
const char* recoveryText(PreferenceStore::Recovered recovered) {
  switch (recovered) {
    case PreferenceStore::Recovered::LastSave: return "storeRecovered.lastSave";
    case PreferenceStore::Recovered::EarlierSave: return "storeRecovered.earlierSave";
    case PreferenceStore::Recovered::NoProfile: return "storeRecovered.noProfile";
    case PreferenceStore::Recovered::Nothing: break;
  }
  return nullptr;
}
}  // namespace

void SaveNotice::onFrame() {
  PreferenceStore* store = services().preferences;
  const char* text = kText;
  bool shown = store && store->hasUnsavedChanges();
  // What became of a damaged save file is told once a run, before anything else.
  if (store && !store->recoveryTold() && recoveryText(store->recovered())) {
    text = recoveryText(store->recovered());
    shown = true;
    // Unscaled time keeps the count running while game time is slowed or stopped.
    recoveryShownFor_ += time().unscaledDeltaTime;
    if (recoveryShownFor_ >= kRecoverySeconds) store->markRecoveryTold();
  }
  if (label) label->text = GameTexts::current().get(text);
  if (SceneObject* panelObject = panel.get(); panelObject && panelObject->activeSelf() != shown)
    panelObject->setActive(shown);
}

}  // namespace bs
