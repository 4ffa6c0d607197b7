#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Button;

// A key for on-screen buttons: when its input action is pressed, the first of its buttons
// that is shown, clickable and not behind a modal panel is pressed as a pointer would
// press it. Listing the pause
// panel's resume button before the pause button lets one key pause and resume.
class ButtonShortcut : public Component {
 public:
  std::string action;
  std::vector<Handle<Button>> buttons;

  // An action no key feeds would leave the buttons dead without a word: it is logged.
  void onStart() override;
  void onFrame() override;
  // The button the action would press now, or null.
  Button* target() const;
};

}  // namespace bs
