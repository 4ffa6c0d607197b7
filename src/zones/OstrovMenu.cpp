/*
 * Shows a control when an object with the player tag enters the trigger and hides it when that
 * object leaves.
 */
#include "zones/OstrovMenu.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/Tags.h"

namespace bs {

void OstrovMenu::onTriggerEnter(SceneObject& other) {
  // Other tags are ignored, so an escort or enemy passing through does not show the control.
  if (!other.compareTag(Tags::kPlayer)) return;
  if (SceneObject* control = menuOstrov.get()) control->setActive(true);
}

void OstrovMenu::onTriggerExit(SceneObject& other) {
  if (!other.compareTag(Tags::kPlayer)) return;
  if (SceneObject* control = menuOstrov.get()) control->setActive(false);
}

void OstrovMenu::registerType(TypeRegistry& registry) {
  registry.add<OstrovMenu>("OstrovMenu")
      .field("menuOstrov", &OstrovMenu::menuOstrov, {"the control that opens the island menu, shown near the island"});
}

}  // namespace bs
