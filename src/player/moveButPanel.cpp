/*
 * Shows and hides a panel by changing its x position, with both registered operations going
 * through slideTo.
 */
#include "player/moveButPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/WidgetRect.h"

namespace bs {

void moveButPanel::onStart() {
  // Keeps a rectangle that is already set.
  if (!panelFire) panelFire = getComponent<WidgetRect>();
}

// Moves in one step and leaves y alone; without a rectangle the call does nothing.
void moveButPanel::slideTo(float x) {
  if (WidgetRect* panel = panelFire.get()) panel->position.x = x;
}

void moveButPanel::PanelGameOn() { slideTo(kShownX); }

void moveButPanel::PanelGameOff() { slideTo(kHiddenX); }

void moveButPanel::registerType(TypeRegistry& registry) {
  registry.add<moveButPanel>("moveButPanel")
      .field("panelFire", &moveButPanel::panelFire, "the fire-control panel's rectangle; unset: this object's own")
      .operation("PanelGameOn", &moveButPanel::PanelGameOn)
      .operation("PanelGameOff", &moveButPanel::PanelGameOff);
}

}  // namespace bs
