/*
 * Measures a world point's distance from this object's position and registers the two radii that
 * the header's checks compare it with. Each radius is declared with its own lower bound, above
 * zero.
 */
#include "player/Boundary.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

float Boundary::distanceTo(Vector3 point) const { return Vector3::distance(point, transform().position()); }

void Boundary::registerType(TypeRegistry& registry) {
  registry.add<Boundary>("Boundary")
      .field("warningRadius", &Boundary::warningRadius,
             {"distance from the centre beyond which the out-of-bounds warning shows", "units", above(0)})
      .field("destroyRadius", &Boundary::destroyRadius,
             {"distance from the centre beyond which the level is lost; larger than warningRadius", "units", above(0)});
}

}  // namespace bs
