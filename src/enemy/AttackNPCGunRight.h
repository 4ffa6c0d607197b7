#pragma once

#include "enemy/AttackNPCGun.h"

namespace bs {

// A gun of an enemy ship's right broadside: scene files and lookups know it by this name.
using AttackNPCGunRight = AttackNPCGun<AttackNPCGunRightFields>;

}  // namespace bs
