#pragma once

#include "player/BroadsideGun.h"

namespace bs {

class MovePlayerController;
class TypeRegistry;

// A gun of the left broadside; its cooldown comes from the left reload countdown.
class OneShotGunsLeft : public BroadsideGun {
 public:
  Handle<MovePlayerController> _onGunsFireLeft;
  float nextFireSGL = 0.0f;
  float fireRateSGL = 0.0f;
  bool canFireSGL = false;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
