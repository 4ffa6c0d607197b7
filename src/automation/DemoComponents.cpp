/*
 * Runs a bell that lays buoys on a timer, counts its rings and stops or restarts game time, and
 * registers its fields and operations by name. The routine started in onStart does the laying,
 * while onFrame refreshes the title; both work on the public counters that the registration
 * exposes as state.
 */
#include "automation/DemoComponents.h"

#include "localization/Languages.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"

namespace bs {

void DemoBell::onStart() { startRoutine(layBuoys()); }

Routine DemoBell::layBuoys() {
  while (buoys < maxBuoys) {
    co_await waitSeconds(interval);
    // Tested after every wait, right before the template is used; with none set the routine ends
    // and lays no more.
    if (!buoy) co_return;
    // With the bell at x = 10 the buoys land at 14, 18, 22 and so on.
    Vector3 at = transform().position() + Vector3{4.0f * static_cast<float>(buoys + 1), 0, 0};
    scene().spawn(*buoy.prototype(), at, Quaternion::identity());
    ++buoys;
  }
}

void DemoBell::onFrame() {
  ++frames;
  const Lang& table = Languages::current();
  if (titleLabel && !table.menuMain.empty()) titleLabel->text = table.menuMain[0];
}

void DemoBell::Ring() {
  ++rings;
  if (label) label->text = "Rings: " + std::to_string(rings);
  engine().log().info("bell rung " + std::to_string(rings) + " times");
}

void DemoBell::Pause() { engine().setTimeScale(0.0f); }

void DemoBell::Resume() { engine().setTimeScale(1.0f); }

void registerDemoComponents(TypeRegistry& registry) {
  registry.add<DemoBell>("DemoBell")
      .field("buoy", &DemoBell::buoy, "template of the buoys it lays")
      .field("label", &DemoBell::label, "counts the rings")
      .field("titleLabel", &DemoBell::titleLabel, "shows the play entry of the current language")
      .field("interval", &DemoBell::interval, {"time between buoys", "s", between(0.1, 60)})
      .field("maxBuoys", &DemoBell::maxBuoys, {"buoys laid before it stops", "count", between(0, 100)})
      .state("rings", &DemoBell::rings, {"times rung", "count"})
      .state("buoys", &DemoBell::buoys, {"buoys laid so far", "count"})
      .state("frames", &DemoBell::frames, {"frames run since it started", "count"})
      .operation("Ring", &DemoBell::Ring)
      .operation("Pause", &DemoBell::Pause)
      .operation("Resume", &DemoBell::Resume);
}

}  // namespace bs
