#pragma once

#include "escort/hitGunsUnitSide.h"

namespace bs {

// The sensor along the escort's right broadside: scene files and lookups know it by this name.
using hitGunsUnitRight = hitGunsUnitSide<hitGunsUnitRightFlag>;

}  // namespace bs
