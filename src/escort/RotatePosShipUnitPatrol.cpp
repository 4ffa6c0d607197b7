#include "escort/RotatePosShipUnitPatrol.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// As many degrees as the frame lasted in seconds.
void RotatePosShipUnitPatrol::onFrame() { transform().rotate(Vector3{0.0f, time().deltaTime, 0.0f}, Space::Self); }

void RotatePosShipUnitPatrol::registerType(TypeRegistry& registry) {
  registry.add<RotatePosShipUnitPatrol>("RotatePosShipUnitPatrol");
}

}  // namespace bs
