#pragma once

#include "level/IslandInterface.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs {

class Label;
class SceneObject;
class Slider;
class TypeRegistry;

// The player ship's helm and hull: the helm orders turned into speed and heading each
// fixed step, hull health with its label and bar, damage from hazards and from cannon
// fire ("Amm"), the sinking, and the two reload countdowns the broadside guns take their
// cooldowns from. Speed, turning and reload come from the hired crew in the profile.
class MovePlayerController : public Component {
 public:
  static inline PlResObj& plresobj = Profile::record();

  Handle<IslandInterface> _interfaceOstrov;
  float healthcheckCurrent = 0.0f;
  Handle<SceneObject> _transformPlayer;
  Handle<Slider> CanvasHealth;
  Handle<Label> healthPoint;
  float speedShip = 10.0f;
  float curSpeedShip = 0.0f;
  float xRotation = 0.0f;
  float deltaAngl = 0.5f;
  bool isTernedLeft = false;
  bool isTernedRight = false;
  bool isForwardOn = false;
  bool isForwardOff = false;
  Handle<SceneObject> _waterSpreyPl;
  Handle<SceneObject> _explosivEffectPl;
  Handle<SceneObject> _fireEffectPl;
  Handle<Label> txtReloadGunRight;
  Handle<Label> txtReloadGunLeft;
  float fireRateGunPlRight = 50.0f;
  float fireRateGunPlLeft = 50.0f;
  bool _canFireGunPlRight = false;
  bool _canFireGunPlLeft = false;
  bool canFireGun = false;

  static constexpr float healthcheckStart = 100.0f;  // health at level start
  static constexpr float delitelSpeed = 10.0f;       // crew speed value / this = units per second
  static constexpr float deltaSpeedF = 0.5f;         // acceleration and braking, units per second squared
  static constexpr int damagAmm = 5;                 // health lost per "Amm" hit
  static constexpr float kFireHealth = 30.0f;        // health at which the ship starts burning

  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onCollisionEnter(SceneObject& other) override;

  void clickForvardOn();
  void clickForwardOff();
  void clickLeftOn();
  void clickLeftOff();
  void clickRightOn();
  void clickRightOff();
  // For tap buttons: the first tap holds the rudder, the next centres it.
  void clickLeftToggle();
  void clickRightToggle();
  void OnFireRightShipPlayer();
  void OnFireLeftShipPlayer();
  void noFire();

  // Hull damage from a hazard volume: the ship stops dead.
  void TakeDamagePlayerCol(float damage);

  bool sunk() const { return sunk_; }
  // What did the hull its last harm: cannon fire, or a hazard it ran onto.
  enum class Harm { None, Gunfire, Hazard };
  Harm lastHarm() const { return lastHarm_; }
  // Sunk, or its health set to 0 by a game over: hits no longer count.
  bool lost() const;

  // The crew values as the level reads them: a value of exactly 0 (a profile the main
  // menu has not filled yet) counts as the first crew's.
  static float crewSpeed(const PlResObj& record);
  static float crewRotate(const PlResObj& record);
  static float crewReload(const PlResObj& record);

  static void registerType(TypeRegistry& registry);

 private:
  void moveCubeForwardOn(float dt);
  void moveCubeForwardOff(float dt);
  void ternCubeLeftOn(float dt);
  void ternCubeRightOn(float dt);
  void FillReloadTxtRight(float dt);
  void FillReloadTxtLeft(float dt);
  void runCountdown(float& countdown, const Handle<Label>& label, float dt);
  void showHealth();
  void PlayerDie();
  void readHelmInput();
  SceneObject& ship();

  bool sunk_ = false;  // the death is counted once
  Harm lastHarm_ = Harm::None;
  OneTimeNote noInterface_;
};

}  // namespace bs
