/*
 * Walks the scene's objects, hidden ones included, until one has exactly the given name; the
 * callback then returns false to end the walk.
 */
#include "level/NamedObject.h"

#include "platform/scene/Scene.h"

namespace bs {

SceneObject* NamedObject::find(const Scene& scene, std::string_view name) {
  SceneObject* found = nullptr;
  scene.forEachObject(
      [&](SceneObject& object) {
        if (object.name() == name) found = &object;
        return found == nullptr;
      },
      true);
  return found;
}

}  // namespace bs
