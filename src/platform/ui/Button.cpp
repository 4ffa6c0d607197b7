/*
 * Decides whether a press takes effect, logging why when it does not, and picks the tint for the
 * button's current state.
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ModalPanel.h"

namespace bs {

bool Button::press() {
  Log& log = engine().log();
  if (removed() || !object().activeInHierarchy()) {
    log.info("button '" + object().name() + "' not pressed: it is not shown");
    return false;
  }
  if (!clickable) {
    log.info("button '" + object().name() + "' not pressed: it is not clickable");
    return false;
  }
  if (const ModalPanel* panel = ModalPanel::blocking(object())) {
    log.info("button '" + object().name() + "' not pressed: the panel '" + panel->object().name() + "' is up");
    return false;
  }
  // Counted before the binding is checked, so a press with no operation counts too.
  ++presses;
  if (onClick.empty()) {
    log.info("button '" + object().name() + "' pressed: it has no operation");
    return true;
  }
  return onClick.invoke(engine().types(), log);
}

Color Button::currentTint() const {
  if (!clickable) return disabledTint;
  if (pressed) return pressedTint;
  // Tested after pressed and before hovered: a dimmed button still shows the pressed tint, but
  // hovering leaves it looking unavailable.
  if (dimmed) return disabledTint;
  if (hovered) return hoverTint;
  return normalTint;
}

}  // namespace bs
