#pragma once

#include "enemy/hitGunsNPCSide.h"

namespace bs {

// The sensor along an enemy ship's left broadside: scene files and lookups know it by this name.
using hitGunsNPCLeft = hitGunsNPCSide<hitGunsNPCLeftFlag>;

}  // namespace bs
