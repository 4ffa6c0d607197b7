#include "player/Yadro.h"

#include "platform/scene/TypeRegistry.h"

namespace bs {

void Yadro::registerType(TypeRegistry& registry) {
  registry.add<Yadro>("Yadro")
      .field("WaterDetonat", &Yadro::WaterDetonat, "splash effect child")
      .field("GrundDetonat", &Yadro::GrundDetonat, "impact effect child")
      .field("damage", &Yadro::damage, "hit points per hit, 0 or more");
}

}  // namespace bs
