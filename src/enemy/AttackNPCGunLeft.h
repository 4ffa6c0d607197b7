#pragma once

#include "enemy/AttackNPCGun.h"

namespace bs {

// A gun of an enemy ship's left broadside: scene files and lookups know it by this name.
using AttackNPCGunLeft = AttackNPCGun<AttackNPCGunLeftFields>;

}  // namespace bs
