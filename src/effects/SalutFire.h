#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// The day's firework rocket: it climbs along its own forward axis until it reaches the
// burst height, then hangs there, and its seven burst effects come on during the last
// stretch of the climb and stay on. The level controller spawns one at the salute point
// each completed day.
class SalutFire : public Component {
 public:
  static constexpr float kClimbSpeed = 9.0f;    // units per second along the forward axis
  static constexpr float kTopHeight = 26.0f;    // world height (y) where the climb stops
  static constexpr float kBurstHeight = 24.0f;  // world height above which the bursts show

  Handle<SceneObject> ammoSalut1, ammoSalut2, ammoSalut3, ammoSalut4, ammoSalut5;
  Handle<SceneObject> ammoSalutOne6, ammoSalutOne7;
  bool startSalut = true;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);

 private:
  void showBursts(bool shown);
  std::array<Handle<SceneObject>*, 7> bursts();
};

}  // namespace bs
