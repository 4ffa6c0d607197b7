/*
 * Turns the lamp by speed times frame time, so the sweep keeps its pace at any frame rate: a 0.02
 * s frame adds 0.04 degrees.
 */
#include "effects/MayakLight.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void MayakLight::onFrame() { transform().rotate(Vector3::up(), kTurnSpeed * time().deltaTime, Space::Self); }

void MayakLight::registerType(TypeRegistry& registry) { registry.add<MayakLight>("MayakLight"); }

}  // namespace bs
