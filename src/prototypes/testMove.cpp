/*
 * Moves its object a little each frame, scaled by frame time so that the speed does not depend on
 * frame rate.
 */
#include "prototypes/testMove.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void testMove::onFrame() { transform().translate(Vector3::forward() * (kSpeed * time().deltaTime)); }

void testMove::registerType(TypeRegistry& registry) { registry.add<testMove>("testMove"); }

}  // namespace bs
