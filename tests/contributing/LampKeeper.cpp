/*
 * Counts how often a lamp goes from dark to burning: a routine started with the component polls
 * the lamp and writes the total on a label after each look.
 */
#include "contributing/LampKeeper.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/WriteLabel.h"

namespace bs {

void LampKeeper::onStart() { startRoutine(lookAtTheLamp()); }

Routine LampKeeper::lookAtTheLamp() {
  for (;;) {
    // The wait comes first, so nothing is counted or written until checkEvery seconds have passed.
    co_await waitSeconds(checkEvery);
    const SceneObject* light = lamp.get();
    // With no lamp to look at, it counts as dark.
    bool burning = light && light->activeInHierarchy();
    // A night counts once, when the lamp is first seen burning in it.
    if (burning && !wasBurning_) ++nights_;
    // Looks of dark, lit, lit, dark, lit count 2.
    wasBurning_ = burning;
    write(nightsShown, nights_);
  }
}

void LampKeeper::registerType(TypeRegistry& registry) {
  registry.add<LampKeeper>("LampKeeper")
      .field("lamp", &LampKeeper::lamp, "the lamp object whose light is counted")
      .field("checkEvery", &LampKeeper::checkEvery, {"time between two looks at the lamp", "s", above(0)})
      .field("nightsShown", &LampKeeper::nightsShown, "the label the count is written on")
      .state("nights", &LampKeeper::nights_, {"nights the lamp burned since the level began", "count"})
      .operation("ResetNights", &LampKeeper::ResetNights);
}

}  // namespace bs
