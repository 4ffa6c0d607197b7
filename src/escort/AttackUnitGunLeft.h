#pragma once

#include "escort/AttackUnitGun.h"

namespace bs {

// A gun of the escort's left broadside: scene files and lookups know it by this name.
using AttackUnitGunLeft = AttackUnitGun<AttackUnitGunLeftFields>;

}  // namespace bs
