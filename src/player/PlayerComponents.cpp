/*
 * Makes the player's component types known to the engine by passing one registry to each type's
 * own registerType, which keeps names and field descriptions with the types themselves.
 */
#include "player/PlayerComponents.h"

#include "player/Boundary.h"
#include "player/BroadsideRangeMarks.h"
#include "player/ElevationIndicator.h"
#include "player/FirePlayerGunsController.h"
#include "player/HullHitFeedback.h"
#include "player/Kompas.h"
#include "player/MovePlayerController.h"
#include "player/OneShotGunsLeft.h"
#include "player/OneShotGunsRight.h"
#include "player/Yadro.h"
#include "player/YadroPlayer.h"
#include "player/collisionDamage.h"
#include "player/detectCollisionDamage.h"
#include "player/moveButPanel.h"
#include "player/warningCollision.h"

namespace bs {

void registerPlayerComponents(TypeRegistry& registry) {
  MovePlayerController::registerType(registry);
  FirePlayerGunsController::registerType(registry);
  // Both are aliases of one template, yet each instantiation is a separate type and needs its own
  // call; the side's word completes the registered name, giving "OneShotGunsRight" and
  // "OneShotGunsLeft".
  OneShotGunsRight::registerType(registry);
  OneShotGunsLeft::registerType(registry);
  YadroPlayer::registerType(registry);
  Yadro::registerType(registry);
  Kompas::registerType(registry);
  Boundary::registerType(registry);
  collisionDamage::registerType(registry);
  BroadsideRangeMarks::registerType(registry);
  detectCollisionDamage::registerType(registry);
  warningCollision::registerType(registry);
  moveButPanel::registerType(registry);
  ElevationIndicator::registerType(registry);
  HullHitFeedback::registerType(registry);
}

}  // namespace bs
