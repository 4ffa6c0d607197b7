/*
 * Compiles the escort's left and right guns here, matching the header's extern declarations.
 */
#include "escort/AttackUnitGun.h"

namespace bs {

template class SelfFiringGun<AttackUnitGunLeftFields>;
template class SelfFiringGun<AttackUnitGunRightFields>;

}  // namespace bs
