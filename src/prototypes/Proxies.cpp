#include "prototypes/Proxies.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void Proxies::onCreate() {
  // By its registered name: drawing is the renderer's, which game code does not reach.
  if (Component* mesh = object().componentOfType("MeshRenderer")) scene().remove(*mesh);
  scene().remove(*this);
}

void Proxies::registerType(TypeRegistry& registry) { registry.add<Proxies>("Proxies"); }

}  // namespace bs
