#pragma once

#include "player/BroadsideGun.h"

namespace bs {

class MovePlayerController;
class TypeRegistry;

// A gun of the left broadside; its cooldown comes from the left reload countdown.
class OneShotGunsLeft : public BroadsideGun {
 public:
  Handle<MovePlayerController> _onGunsFireLeft;  // found in the scene when unset
  float nextFireSGL = 0.0f;  // seconds the muzzle flash stays visible
  float fireRateSGL = 0.0f;  // seconds until the gun fires next
  bool canFireSGL = false;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
