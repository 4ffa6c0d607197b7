/*
 * Each frame the panel is matched to whether the preference store has unsaved changes, and without
 * a store it counts as nothing waiting.
 */
#include "profile/SaveNotice.h"

#include "localization/GameTexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/store/PreferenceStore.h"

namespace bs {

void SaveNotice::onFrame() {
  PreferenceStore* store = services().preferences;
  bool waiting = store && store->hasUnsavedChanges();
  if (label) label->text = GameTexts::current().get(kText);
  if (SceneObject* shown = panel.get(); shown && shown->activeSelf() != waiting) shown->setActive(waiting);
}

}  // namespace bs
