/*
 * Rewrites the whole table each frame from the input's current bindings, so a changed binding or
 * language shows without being announced.
 */
#include "frontend/ControlsHelp.h"

#include "localization/GameTexts.h"
#include "platform/scene/Services.h"
#include "platform/ui/Input.h"
#include "platform/ui/WriteLabel.h"

namespace bs {

namespace {

// Rows past the end of a label list are skipped, so the three columns may differ in length.
void write(const std::vector<Handle<Label>>& labels, std::size_t row, const std::string& text) {
  if (row < labels.size()) bs::write(labels[row], text);
}

}  // namespace

std::string ControlsHelp::describe(const std::vector<std::string>& names, std::string_view textPrefix) {
  const GameTexts& texts = GameTexts::current();
  std::string joined;
  for (const std::string& name : names) {
    std::string key = std::string(textPrefix) + name;
    if (!joined.empty()) joined += ", ";
    joined += texts.has(key) ? texts.get(key) : name;
  }
  // A binding with no controls on this device shows a dash, not an empty cell.
  return joined.empty() ? "-" : joined;
}

void ControlsHelp::onFrame() {
  const Input* input = services().input;
  for (std::size_t row = 0; row < actions.size(); ++row) {
    write(actionLabels, row, GameTexts::current().get("action." + actions[row]));
    // A null binding, also the result when there is no input service, puts a dash in both columns.
    const Input::Binding* binding = input ? input->binding(actions[row]) : nullptr;
    write(keyLabels, row, binding ? describe(binding->keys, "key.") : "-");
    write(padLabels, row, binding ? describe(binding->gamepad, "pad.") : "-");
  }
}

}  // namespace bs
