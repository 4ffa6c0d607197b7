#include "profile/SaveNotice.h"

#include "localization/Languages.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/store/PreferenceStore.h"

namespace bs {

void SaveNotice::onFrame() {
  PreferenceStore* store = services().preferences;
  bool waiting = store && store->hasUnsavedChanges();
  if (label) label->text = Languages::extra().text(LangExtra::kSaveRetrying);
  if (SceneObject* shown = panel.get(); shown && shown->activeSelf() != waiting) shown->setActive(waiting);
}

}  // namespace bs
