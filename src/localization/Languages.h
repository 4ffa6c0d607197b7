#pragma once

#include "localization/Lang.h"
#include "localization/LangExtra.h"

namespace bs {

// The class-wide current language table, read by every screen. It outlives scene changes;
// components hold it as  static inline Lang& lng = Languages::current();
// Beside it, the texts of the same language that are not in the table's lists.
class Languages {
 public:
  static Lang& current();
  static LangExtra& extra();
};

}  // namespace bs
