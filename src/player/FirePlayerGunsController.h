#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class MovePlayerController;
class SceneObject;
class TypeRegistry;

// The fire-control panel: which broadside is manned (right, left or none) and at which of
// three elevation presets both gun groups are laid. The preset also sets the shot type
// that decides how hard the player's cannonballs hit.
class FirePlayerGunsController : public Component {
 public:
  enum ShotType { kNormalShot = 0, kLowShot = 1, kLongShot = 2 };

  bool isDistMin = false;
  bool isDistNorm = false;
  bool isDistMax = false;
  Handle<SceneObject> gunsRight;
  Handle<SceneObject> gunsLeft;
  Handle<SceneObject> spriteGunsRight;
  Handle<SceneObject> spriteGunsLeft;
  Handle<SceneObject> spriteFireOff;
  bool clickFireLeft = false;
  bool clickFireRight = false;
  bool clickFireOff = true;
  int typeYadro = kNormalShot;

  // Roll of the gun groups about their own z axis per preset, degrees (left; right mirrors).
  static constexpr float kLowTilt = 3.0f;
  static constexpr float kLongTilt = 5.0f;

  void onStart() override;
  void onFrame() override;

  void FireRightOn();
  void FireLeftOn();
  void FireOff();
  void isClickDistMin();
  void isClickDistNorm();
  void isClickDistMax();

  static void registerType(TypeRegistry& registry);

 private:
  void applyPreset();
  void layGuns(int shotType, float leftRoll, float rightRoll);
  void man(bool right, bool left);
  void readGunInput();
  MovePlayerController* helm();

  Handle<MovePlayerController> helm_;
};

}  // namespace bs
