#pragma once

#include "escort/AttackUnitGun.h"

namespace bs {

// A gun of the escort's right broadside: scene files and lookups know it by this name.
using AttackUnitGunRight = AttackUnitGun<AttackUnitGunRightFields>;

}  // namespace bs
