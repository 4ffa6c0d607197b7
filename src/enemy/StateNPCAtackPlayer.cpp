#include "enemy/StateNPCAtackPlayer.h"

#include <climits>
#include <cmath>

#include "enemy/EnemySpawner.h"
#include "enemy/ShipHull.h"
#include "level/BattleTally.h"
#include "level/DamageNumbers.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Picture.h"
#include "shared/Tags.h"

namespace bs {

float StateNPCAtackPlayer::healthForLevel(int level) {
  // Outside levels 1 to 15 the ship keeps its construction value, 120, not 100 + 20 x level.
  if (level < 1 || level > 15) return 120.0f;
  return 100.0f + 20.0f * static_cast<float>(level);
}

void StateNPCAtackPlayer::onStart() { setUp(); }

// Runs once, before the first frame or before the first damage if that comes sooner (a
// ship spawned inside a ball's path hears the contact before its first frame).
void StateNPCAtackPlayer::setUp() {
  if (setUp_) return;
  setUp_ = true;
  _gameManager_ = Handle<GameManager>(scene().findComponent<GameManager>(true));
  if (!_gameManager_) noController_.write(scene().log(), object().path() + ": no GameManager to count ships");
  Profile::LoadProfile();
  targetPlayer_ = Handle<SceneObject>(scene().findWithTag(Tags::kPlayer));
  _targetPlayerP_ = Handle<SceneObject>(scene().findWithTag(Tags::kPosAtackEnemyP));
  _targetPlayerZ_ = Handle<SceneObject>(scene().findWithTag(Tags::kPosAtackEnemyZ));
  targetCamera_ = Handle<SceneObject>(scene().findWithTag(Tags::kMainCamera));
  agent_ = Handle<NavigationAgent>(getComponent<NavigationAgent>());
  CanvasHealthNPC_ = Handle<SceneObject>(object().child("CanvasNPC"));
  _fireEffect_ = ShipHull::hiddenChild(*this, "FireSmokeNPC", noChild_);
  _explosivEffect_ = ShipHull::hiddenChild(*this, "ExplosiveSmokeNPC", noChild_);
  startHealth_ = healthForLevel(plresobj.plObjGameLavelCur);
  health = startHealth_;
}

void StateNPCAtackPlayer::onFixedStep() {
  ShipHull::faceCamera(CanvasHealthNPC_.get(), targetCamera_.get());
  MoveToTarget();
}

void StateNPCAtackPlayer::MoveToTarget() {
  SceneObject* player = targetPlayer_.get();
  if (!player) {
    noPlayer_.write(scene().log(), object().path() + ": no object tagged \"Player\" to chase");
    return;
  }
  Vector3 here = transform().position();
  Vector3 destination = player->transform().position();
  curDistAttack_ = Vector3::distance(destination, here);
  // Strictly nearer: at exactly distanceAttack the ship still heads for the player's ship.
  if (curDistAttack_ < distanceAttack_) {
    SceneObject* pointP = _targetPlayerP_.get();
    SceneObject* pointZ = _targetPlayerZ_.get();
    if (pointP && pointZ) {
      posAtackEnemyP_ = Vector3::distance(pointP->transform().position(), here);
      posAtackEnemyZ_ = Vector3::distance(pointZ->transform().position(), here);
      // Two strict tests: with both points equally far the ship keeps heading for the player.
      if (posAtackEnemyP_ > posAtackEnemyZ_) destination = pointZ->transform().position();
      if (posAtackEnemyP_ < posAtackEnemyZ_) destination = pointP->transform().position();
    } else {
      noPoints_.write(scene().log(), object().path() + ": no attack points tagged \"PosAtackEnemyP\" and "
                                                       "\"PosAtackEnemyZ\"; the ship heads for the player");
    }
  }
  if (NavigationAgent* steering = agent_.get()) {
    steering->setDestination(destination);
  } else {
    noAgent_.write(scene().log(), object().path() + ": no NavigationAgent; the ship cannot sail");
  }
}

void StateNPCAtackPlayer::onCollisionEnter(SceneObject& other) {
  if (ShipHull::rams(other)) TakeDamage(static_cast<float>(damag_));
}

void StateNPCAtackPlayer::TakeDamage(float damag) {
  setUp();
  if (sunk_) return;
  loseHealth(damag);
  showDamage(damag);
  EnemyDie();
}

// The number floats up through the health bar, where the eye already is.
void StateNPCAtackPlayer::showDamage(float damag) {
  SceneObject* bar = CanvasHealthNPC_.get();
  Vector3 at = bar ? bar->transform().position() : transform().position();
  DamageNumbers::showIn(scene(), at, damag, DamageNumbers::Struck::OtherShip);
}

void StateNPCAtackPlayer::loseHealth(float amount) {
  if (!std::isfinite(amount)) return;
  health -= amount;
  if (Picture* bar = healthBarNPC.get()) bar->fill = health / startHealth_;
  if (health <= kBurningHealth) show(_fireEffect_, true);  // exactly 30 burns too
}

void StateNPCAtackPlayer::EnemyDie() {
  if (sunk_ || !(health <= 0.0f)) return;  // exactly 0 sinks
  sunk_ = true;
  attackInTriggerBatary = false;
  show(_explosivEffect_, true);
  ShipHull::spawnWreck(*this, _instWreckEnemy, _posWreckEn, noWreck_);
  // Reloaded before the counters change, so what others saved since set-up survives.
  Profile::LoadProfile();
  if (plresobj.plSumEnemyDie < INT_MAX) ++plresobj.plSumEnemyDie;
  lowerEnemyCount();
  int sunk = plresobj.plSumEnemyDie;
  if (sunk > 0 && sunk % 100 == 0 && plresobj.plSumEnemyDie100 < INT_MAX) ++plresobj.plSumEnemyDie100;
  Profile::SaveProfile();
  if (BattleTally* tally = scene().findComponent<BattleTally>()) tally->EnemySunk();
  scene().remove(object());
}

// The count never goes below zero: a scene that holds more ships than it counted would
// otherwise leave the spawner thinking the sea is emptier than it is.
void StateNPCAtackPlayer::lowerEnemyCount() {
  GameManager* manager = _gameManager_.get();
  if (!manager) return;
  if (manager->curEnemyShip > 0) {
    manager->MinusEnemyShip();
  } else {
    countAtZero_.write(scene().log(), object().path() + ": the enemy count is already 0; it stays there");
  }
  // Re-armed only below the maximum, while the spawner disarms only above it: the fleet
  // settles at the maximum or one over, not at the maximum exactly.
  if (manager->curEnemyShip >= manager->maxEnemyShip) return;
  SceneObject* spawnerObject = manager->enemySpawner.get();
  EnemySpawner* spawner = spawnerObject ? spawnerObject->getComponent<EnemySpawner>() : nullptr;
  if (spawner) {
    spawner->spawnEnemy = true;
  } else {
    noSpawner_.write(scene().log(), object().path() + ": GameManager.enemySpawner holds no EnemySpawner");
  }
}

void StateNPCAtackPlayer::registerType(TypeRegistry& registry) {
  registry.add<StateNPCAtackPlayer>("StateNPCAtackPlayer")
      // No bounds: a hit takes it below 0, and scripts set it.
      .field("health", &StateNPCAtackPlayer::health,
             {"current hit points, full from the level at set-up; the ship sinks at 0 or less", "hit points"})
      .field("attackInTriggerBatary", &StateNPCAtackPlayer::attackInTriggerBatary,
             "mark that a coastal battery holds the ship in range; nothing reads it")
      .field("ActiveStateNPC", &StateNPCAtackPlayer::ActiveStateNPC,
             "declared mode; the ship's behaviour does not read it")
      .field("healthBarNPC", &StateNPCAtackPlayer::healthBarNPC, "fill picture of the floating health bar")
      .field("_instWreckEnemy", &StateNPCAtackPlayer::_instWreckEnemy, "wreck template spawned on sinking")
      .field("_posWreckEn", &StateNPCAtackPlayer::_posWreckEn,
             "marker whose world position and rotation the wreck takes")
      .operation("TakeDamage", &StateNPCAtackPlayer::TakeDamage)
      .operation("SetBooleanNPC", &StateNPCAtackPlayer::SetBooleanNPC);
}

}  // namespace bs
