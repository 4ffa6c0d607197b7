/*
 * Registers a ball whose hit damage is one plain field, bounded at zero or more.
 */
#include "player/Yadro.h"

#include "platform/scene/TypeRegistry.h"

namespace bs {

void Yadro::registerType(TypeRegistry& registry) {
  addEffectFields(registry.add<Yadro>("Yadro"))
      .field("damage", &Yadro::damage, {"damage of a hit on an enemy ship or the escort", "hit points", atLeast(0)});
}

}  // namespace bs
