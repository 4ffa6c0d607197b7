#pragma once

#include "player/OneShotGuns.h"

namespace bs {

// A gun of the left broadside: scene files and lookups know it by this name.
using OneShotGunsLeft = OneShotGuns<OneShotGunsLeftFields>;

}  // namespace bs
