#pragma once

#include "player/OneShotGuns.h"

namespace bs {

// A gun of the right broadside: scene files and lookups know it by this name.
using OneShotGunsRight = OneShotGuns<OneShotGunsRightFields>;

}  // namespace bs
