/*
 * Finds the shared warning object by name, keeps a handle to it and switches it on or off.
 */
#include "player/CollisionIndicator.h"

#include <string>

#include "level/NamedObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"

namespace bs {

bool CollisionIndicator::find(Scene& scene, const char* who) {
  SceneObject* found = NamedObject::find(scene, kName);
  // Stored before the null check, so a failed search also drops an indicator found earlier.
  indicator_ = Handle<SceneObject>(found);
  if (!found) {
    scene.log().info(std::string(who) + ": no object named " + kName + " in the scene; no warning is shown");
    return false;
  }
  found->setActive(false);
  return true;
}

void CollisionIndicator::show(bool shown) const {
  // The bs:: prefix is needed because this method hides the free function of the same name.
  bs::show(indicator_, shown);
}

}  // namespace bs
