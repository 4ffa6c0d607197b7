/*
 * Carries out the wreck's share of a pickup: profile count and score first, then the panel flag
 * and the ambush. FindPickup calls pickUp after setting taken_, so the count rises once for each
 * wreck, and it stops time and removes the wreck afterwards.
 */
#include "zones/resWreckage.h"

#include "level/GameManager.h"
#include "level/Stock.h"
#include "platform/services/ScoreKind.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void resWreckage::pickUp(GameManager& level) {
  // plresobj refers to the shared profile record, so the load has to come before the count is read
  // and raised.
  Profile::LoadProfile();
  // The score is the count before this pickup: the first wreck reports 0.
  takeWreckAmbush = plresobj.plWreckAmbush;
  plresobj.plWreckAmbush = Stock::add(plresobj.plWreckAmbush, 1);
  LeaderboardReport& report = level.leaderboardReport();
  // A player who is not signed in sends no score, but the raised count is still saved below.
  if (report.signedIn()) report.reportScore(takeWreckAmbush, leaderboard.empty() ? level.leaderboard : leaderboard,
                                            ScoreKind::Wrecks);
  Profile::SaveProfile();
  level._openMenuFindWreckage = true;
  for (const Handle<SceneObject>* ambusher : {&posEnemy1, &posEnemy2}) {
    if (SceneObject* ship = ambusher->get()) ship->setActive(true);
    level.PlusEnemyShip();
  }
}

void resWreckage::registerType(TypeRegistry& registry) {
  using W = resWreckage;
  registry.add<W>("resWreckage")
      .field("_openMenuRes", &W::_openMenuRes, {"the level controller; unset: found in the scene"})
      .field("posEnemy1", &W::posEnemy1, {"first ambush ship, hidden in the scene until the pickup"})
      .field("posEnemy2", &W::posEnemy2, {"second ambush ship, hidden in the scene until the pickup"})
      .field("takeWreckAmbush", &W::takeWreckAmbush, {"the score last reported: wrecks taken before this one", "count"})
      .field("leaderboard", &W::leaderboard, {"leaderboard id receiving the wreck count; empty: the level controller's"})
      .state("taken", &W::taken_, {"the wreck has been picked up"});
}

}  // namespace bs
