#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "localization/Lang.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace bs {

// A label field of a screen and the entry of the language table it shows.
template <typename Owner>
struct LanguageLabel {
  const char* field;
  Handle<Label> Owner::*label;
  std::vector<std::string> Lang::*list;
  std::size_t entry;
};

// Writes each listed label of `owner` from the table; labels the scene left unset are
// skipped. Gives how many were unset.
template <typename Owner>
std::size_t fillLanguageLabels(Owner& owner, std::span<const LanguageLabel<Owner>> labels, const Lang& table) {
  std::size_t unset = 0;
  for (const LanguageLabel<Owner>& entry : labels) {
    Label* label = (owner.*entry.label).get();
    if (!label) {
      ++unset;
      continue;
    }
    const std::vector<std::string>& list = table.*entry.list;
    const std::string& text = entry.entry < list.size() ? list[entry.entry] : std::string();
    if (label->text != text) label->text = text;
  }
  return unset;
}

}  // namespace bs
