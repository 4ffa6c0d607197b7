/*
 * Decides which modal panel holds the controls and whether a given widget may act. topmost picks
 * the winner among the holding panels and blocking tests a widget against it. The answer is worked
 * out afresh on each call, so showing a panel or stopping time counts at once.
 */
#include "platform/ui/ModalPanel.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

namespace bs {

namespace {
int sortOrderOf(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->parent()) {
    if (const Canvas* canvas = at->getComponent<Canvas>()) return canvas->sortOrder;
  }
  return 0;
}
}  // namespace

void ModalPanel::onActivate() {
  // A notice puts nothing away, so it leaves other notices standing.
  if (!whileTimeRuns) return;
  for (ModalPanel* notice : scene().findComponents<ModalPanel>()) {
    if (notice != this && !notice->whileTimeRuns && notice->object().activeInHierarchy())
      notice->object().setActive(false);
  }
}

bool ModalPanel::holding() const {
  if (!object().activeInHierarchy()) return false;
  return whileTimeRuns || object().scene().time().timeScale <= 0.0f;
}

const ModalPanel* ModalPanel::topmost(const Scene& scene) {
  const ModalPanel* top = nullptr;
  int topOrder = 0;
  // Scene order: among panels of one canvas the later one is drawn over the earlier.
  for (ModalPanel* panel : scene.findComponents<ModalPanel>()) {
    if (!panel->holding()) continue;
    int order = sortOrderOf(panel->object());
    // The first holding panel is taken whatever its order, so one at -5 is not lost against the
    // starting 0. With orders 0, 10 and 10 the third wins, as >= lets a later equal replace an
    // earlier one.
    if (!top || order >= topOrder) {
      top = panel;
      topOrder = order;
    }
  }
  return top;
}

const ModalPanel* ModalPanel::blocking(const SceneObject& widget) {
  const ModalPanel* top = topmost(widget.scene());
  if (!top) return nullptr;
  for (const SceneObject* at = &widget; at; at = at->parent()) {
    if (at == &top->object()) return nullptr;
  }
  return top;
}

}  // namespace bs
