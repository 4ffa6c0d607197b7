#pragma once

#include "localization/Lang.h"

namespace bs {

// The class-wide current language table, read by every screen. It outlives scene changes;
// components hold it as  static inline Lang& lng = Languages::current();
class Languages {
 public:
  static Lang& current();
};

}  // namespace bs
