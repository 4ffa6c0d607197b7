/*
 * Hands one registry to the registerType of each enemy component in turn, so names and fields stay
 * declared beside the type that owns them. A new enemy component needs its header included and its
 * own call here.
 */
#include "enemy/EnemyComponents.h"

#include "enemy/AttackNPC.h"
#include "enemy/AttackNPCGunLeft.h"
#include "enemy/AttackNPCGunRight.h"
#include "enemy/EnemySpawner.h"
#include "enemy/SinkingWreck.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "enemy/hitGunsNPC.h"
#include "enemy/hitGunsNPCLeft.h"
#include "enemy/hitGunsNPCRight.h"

namespace bs {

void registerEnemyComponents(TypeRegistry& types) {
  StateNPCAtackPlayer::registerType(types);
  hitGunsNPC::registerType(types);
  hitGunsNPCLeft::registerType(types);
  hitGunsNPCRight::registerType(types);
  AttackNPC::registerType(types);
  AttackNPCGunLeft::registerType(types);
  AttackNPCGunRight::registerType(types);
  EnemySpawner::registerType(types);
  SinkingWreck::registerType(types);
}

}  // namespace bs
