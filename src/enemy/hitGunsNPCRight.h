#pragma once

#include "enemy/hitGunsNPCSide.h"

namespace bs {

// The sensor along an enemy ship's right broadside: scene files and lookups know it by this name.
using hitGunsNPCRight = hitGunsNPCSide<hitGunsNPCRightFlag>;

}  // namespace bs
