#pragma once

#include "platform/scene/Handle.h"

namespace bs {

class Scene;
class SceneObject;

// The one collision-warning indicator of the level screen, the object named
// "CollisionDetect", shared by the shoal warning and the look-ahead warning.
class CollisionIndicator {
 public:
  static constexpr const char* kName = "CollisionDetect";

  // Looks the indicator up and hides it; false (with one log line) when the scene has none.
  bool find(Scene& scene, const char* who);
  void show(bool shown) const;
  SceneObject* object() const { return indicator_.get(); }

 private:
  Handle<SceneObject> indicator_;
};

}  // namespace bs
