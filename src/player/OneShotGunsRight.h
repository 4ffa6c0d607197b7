#pragma once

#include "player/BroadsideGun.h"

namespace bs {

class MovePlayerController;
class TypeRegistry;

// A gun of the right broadside; its cooldown comes from the right reload countdown.
class OneShotGunsRight : public BroadsideGun {
 public:
  Handle<MovePlayerController> _onGunsFireRight;
  float nextFireSGR = 0.0f;
  float fireRateSGR = 0.0f;
  bool canFireSGR = false;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
