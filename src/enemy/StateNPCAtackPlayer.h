#pragma once

#include "enemy/EnemyState.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"
#include "shared/Damageable.h"

namespace bs {

class GameManager;
class NavigationAgent;
class Picture;
class TypeRegistry;

// An enemy ship: it hunts the player's ship through its navigation agent and, once close,
// heads for the nearer of the two attack points beside it; it keeps its hit points and
// floating health bar, burns at 30 and sinks at 0, leaving a wreck, counting the kill in
// the profile, lowering the level's enemy count and re-arming the spawner.
class StateNPCAtackPlayer : public Damageable {
 public:
  static inline PlResObj& plresobj = Profile::record();

  static constexpr float kBurningHealth = 30.0f;  // hit points at or below which the ship burns

  float health = 120.0f;
  bool attackInTriggerBatary = false;
  EnemyState ActiveStateNPC = EnemyState::PATROL;
  Handle<Picture> healthBarNPC;
  TemplateRef _instWreckEnemy;
  Handle<SceneObject> _posWreckEn;

  void onStart() override;
  void onFixedStep() override;
  void onCollisionEnter(SceneObject& other) override;

  // Loses that many hit points, shows them on the bar, burns at 30 or below, sinks at 0
  // or below. A sunk ship takes no more damage.
  void TakeDamage(float damag) override;
  void SetBooleanNPC(bool canAttackNPC) { attackInTriggerBatary = canAttackNPC; }
  // The death check: at 0 hit points or below the ship sinks, once.
  void EnemyDie();
  // Steering of one fixed step: the player's ship, or the nearer attack point when close.
  void MoveToTarget();

  // Full hit points by level: 100 + 20 per level for levels 1 to 15, else 120.
  static float healthForLevel(int level);

  float startHealth() const { return startHealth_; }
  int damag() const { return damag_; }
  float distanceAttack() const { return distanceAttack_; }
  float curDistAttack() const { return curDistAttack_; }
  bool afloat() const { return !sunk_; }

  static void registerType(TypeRegistry& registry);

 private:
  void setUp();
  void loseHealth(float amount);
  void showDamage(float damag);
  void lowerEnemyCount();

  float startHealth_ = 120.0f;    // full hit points
  int damag_ = 50;                // hit points lost per ramming collision
  float distanceAttack_ = 40.0f;  // world units: nearer than this the ship heads for an attack point
  float curDistAttack_ = 0.0f;    // last distance to the player's ship, world units
  float posAtackEnemyP_ = 0.0f;   // last distance to the "PosAtackEnemyP" point, world units
  float posAtackEnemyZ_ = 0.0f;   // last distance to the "PosAtackEnemyZ" point, world units

  Handle<GameManager> _gameManager_;
  Handle<SceneObject> targetPlayer_, _targetPlayerP_, _targetPlayerZ_, targetCamera_;
  Handle<NavigationAgent> agent_;
  Handle<SceneObject> CanvasHealthNPC_, _fireEffect_, _explosivEffect_;

  bool setUp_ = false;
  bool sunk_ = false;
  OneTimeNote noController_, noPlayer_, noAgent_, noPoints_, noWreck_, countAtZero_, noSpawner_, noChild_;
};

}  // namespace bs
