#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace bs {

// Sets the text of the label behind a handle. Scene references to labels may be left unset,
// and their objects may be gone, so an empty handle is quietly skipped (as show() does).
inline void write(const Handle<Label>& label, std::string_view text) {
  if (Label* target = label.get()) target->text = std::string(text);
}

inline void write(const Handle<Label>& label, int number) { write(label, std::to_string(number)); }

}  // namespace bs
