#pragma once

#include "escort/hitGunsUnitSide.h"

namespace bs {

// The sensor along the escort's left broadside: scene files and lookups know it by this name.
using hitGunsUnitLeft = hitGunsUnitSide<hitGunsUnitLeftFlag>;

}  // namespace bs
