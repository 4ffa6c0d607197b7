/*
 * Chooses one of two image names for a picture, frame by frame, from the level clock's TimeOfDay.
 * The clock is looked up at start only when none was assigned, and a frame that finds no clock or
 * no picture changes nothing.
 */
#include "level/DayPhaseIcon.h"

#include <cmath>

#include "level/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Picture.h"

namespace bs {

bool DayPhaseIcon::isNight(float timeOfDay) {
  // Whole days drop out, so 1.25 becomes 0.25 and counts as day, while 0.5 itself is already
  // night.
  float fraction = timeOfDay - std::floor(timeOfDay);
  return fraction >= 0.5f;
}

void DayPhaseIcon::onStart() {
  if (!level) level = scene().findComponent<GameManager>(true);
}

void DayPhaseIcon::onFrame() {
  Picture* shown = picture.get();
  GameManager* day = level.get();
  if (!shown || !day) return;
  shown->image = isNight(day->TimeOfDay) ? nightImage : dayImage;
}

void DayPhaseIcon::registerType(TypeRegistry& registry) {
  using D = DayPhaseIcon;
  registry.add<D>("DayPhaseIcon")
      .field("level", &D::level, "the level controller whose time of day is shown; found when unset")
      .field("picture", &D::picture, "the picture that shows the hour")
      .field("dayImage", &D::dayImage, "art-kit icon shown while the sun is up")
      .field("nightImage", &D::nightImage, "art-kit icon shown from sunset to sunrise")
      .function("isNight", &D::isNight, "whether a time of day lies between sunset and sunrise");
}

}  // namespace bs
