#pragma once

#include <string_view>

namespace bs {

class Scene;
class SceneObject;

// Finds objects by name anywhere in a scene, for the few objects the game knows by name
// only (the collision-warning indicator "CollisionDetect").
class NamedObject {
 public:
  // The first object of that name in scene order, shown or hidden; null when none.
  static SceneObject* find(const Scene& scene, std::string_view name);
};

}  // namespace bs
