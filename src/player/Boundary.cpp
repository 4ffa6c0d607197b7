#include "player/Boundary.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

float Boundary::distanceTo(Vector3 point) const { return Vector3::distance(point, transform().position()); }

void Boundary::registerType(TypeRegistry& registry) {
  registry.add<Boundary>("Boundary")
      .field("warningRadius", &Boundary::warningRadius, "world units from this object, > 0")
      .field("destroyRadius", &Boundary::destroyRadius, "world units from this object, >= warningRadius");
}

}  // namespace bs
