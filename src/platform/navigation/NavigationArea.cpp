/*
 * Drives the navigation world once per fixed step with this area's scene, if a world exists.
 */
#include "platform/navigation/NavigationArea.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"

namespace bs {

void NavigationArea::onFixedStep() {
  if (NavigationWorld* world = services().navigation) world->update(scene(), Time::kFixedStep);
}

}  // namespace bs
