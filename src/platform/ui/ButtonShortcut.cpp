/*
 * Turns an input action into a button press: each frame the action is polled, and target() picks
 * the button afresh, so the choice follows what is shown at that moment.
 */
#include "platform/ui/ButtonShortcut.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/ModalPanel.h"

namespace bs {

Button* ButtonShortcut::target() const {
  for (const Handle<Button>& handle : buttons) {
    Button* button = handle.get();
    // These repeat the refusals in Button::press(), so a button that would refuse is passed over
    // for the next one.
    if (button && button->clickable && button->object().activeInHierarchy() &&
        !ModalPanel::blocking(button->object())) {
      return button;
    }
  }
  return nullptr;
}

void ButtonShortcut::onStart() {
  if (action.empty() || InputActions::known(action)) return;
  scene().log().error("ButtonShortcut on " + object().path() + ": no input action is named \"" + action +
                      "\"; its buttons are never pressed");
}

void ButtonShortcut::onFrame() {
  const Input* input = services().input;
  // An empty action means no shortcut, which is why onStart() does not report it.
  if (!input || action.empty() || !input->pressed(action)) return;
  if (Button* button = target()) button->press();
}

}  // namespace bs
