/*
 * Lays the ring of buoys that shows the warning radius and measures how far a point lies from the
 * centre. The ring is built once, on creation, so later changes to the radius or the count do not
 * move the buoys, while the distance checks use the current radii.
 */
#include "player/Boundary.h"

#include <cmath>
#include <cstdio>

#include "platform/core/MathConstants.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void Boundary::onCreate() {
  const SceneObject* prototype = buoy.prototype();
  if (!prototype) return;
  for (int i = 0; i < buoyCount; ++i) {
    // With 36 buoys the step is 10 degrees, so buoy 9 stands at 90 degrees: x is 450 and z about 0
    // for a radius of 450. A count of 0 skips the loop and with it the division.
    float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(buoyCount);
    float radians = degrees * kRadiansPerDegree;
    Vector3 at{std::sin(radians) * warningRadius, 0.0f, std::cos(radians) * warningRadius};
    SceneObject& laid = scene().spawn(*prototype, &object());
    char name[16];
    std::snprintf(name, sizeof name, "Buoy%02d", i);
    laid.setName(name);
    laid.transform().setLocalPosition(at);
    laid.transform().setLocalRotation(Quaternion::euler(0.0f, degrees, 0.0f));
    laid.transform().setLocalScale(Vector3::one() * buoyScale);
  }
}

// Height counts too: a point 30 units across and 40 up is 50 away.
float Boundary::distanceTo(Vector3 point) const { return Vector3::distance(point, transform().position()); }

void Boundary::registerType(TypeRegistry& registry) {
  registry.add<Boundary>("Boundary")
      .field("warningRadius", &Boundary::warningRadius,
             {"distance from the centre beyond which the out-of-bounds warning shows", "units", above(0)})
      .field("destroyRadius", &Boundary::destroyRadius,
             {"distance from the centre beyond which the level is lost; larger than warningRadius", "units", above(0)})
      .field("buoy", &Boundary::buoy, "the template of the buoys laid on the warning radius; none: no ring")
      .field("buoyCount", &Boundary::buoyCount, {"buoys round the ring", "count", between(0, 360)})
      .field("buoyScale", &Boundary::buoyScale, {"size of each buoy", "x", above(0)});
}

}  // namespace bs
