/*
 * Compiles both broadsides' guns here, once, as the header's extern declarations expect.
 */
#include "enemy/AttackNPCGun.h"

namespace bs {

template class SelfFiringGun<AttackNPCGunLeftFields>;
template class SelfFiringGun<AttackNPCGunRightFields>;

}  // namespace bs
