/*
 * Moves a wreck straight down at a steady speed until the scene removes it. The removal is booked
 * once, at the start, so a later change to lifetime does not move it, while sinkSpeed is read anew
 * each frame.
 */
#include "enemy/SinkingWreck.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// A negative or NaN lifetime fails the test and becomes a delay of 0.
void SinkingWreck::onStart() { scene().remove(object(), lifetime > 0.0f ? lifetime : 0.0f); }

// World space keeps the descent vertical even if the wreck took over a heeled rotation. With the
// defaults it sinks about 0.3 x 20 = 6 units.
void SinkingWreck::onFrame() { transform().translate({0.0f, -sinkSpeed * time().deltaTime, 0.0f}, Space::World); }

void SinkingWreck::registerType(TypeRegistry& registry) {
  registry.add<SinkingWreck>("SinkingWreck")
      .field("sinkSpeed", &SinkingWreck::sinkSpeed,
             {"how fast the wreck settles into the sea", "units/s", between(0, 10)})
      .field("lifetime", &SinkingWreck::lifetime, {"game time until the wreck is removed", "s", above(0)});
}

}  // namespace bs
