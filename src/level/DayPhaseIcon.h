#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class GameManager;
class Picture;
class TypeRegistry;

// The top bar's picture of the hour: the sun while it stands above the horizon (the first
// half of the level's day), the moon after sunset, so the cycle of the day reads at a glance
// even where the camera shows no sky.
class DayPhaseIcon : public Component {
 public:
  Handle<GameManager> level;
  Handle<Picture> picture;
  std::string dayImage = "icon_day";
  std::string nightImage = "icon_night";

  void onStart() override;
  void onFrame() override;

  // Night from sunset (half a day) to sunrise.
  static bool isNight(float timeOfDay);

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
