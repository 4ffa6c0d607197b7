#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace bs {

// The controls table of the instructions page: for each action, its name and the keys and
// gamepad controls that feed it as the input has them now, in the current language.
class ControlsHelp : public Component {
 public:
  std::vector<std::string> actions;         // input action names, one row each
  std::vector<Handle<Label>> actionLabels;  // the action's name ("action.NAME" text)
  std::vector<Handle<Label>> keyLabels;     // its keys
  std::vector<Handle<Label>> padLabels;     // its gamepad controls

  void onFrame() override;

  // "W, Up arrow": each name through the texts ("key.Up"), a name without a text as it is.
  static std::string describe(const std::vector<std::string>& names, std::string_view textPrefix);
};

}  // namespace bs
