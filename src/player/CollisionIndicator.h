#pragma once

#include "platform/scene/Handle.h"

namespace bs {

class Scene;
class SceneObject;

// The one collision-warning indicator of the level screen, the object named
// "CollisionDetect", shared by the shoal warning and the look-ahead warning. Its child label
// named "Hazard", where there is one, says in words what lies ahead.
class CollisionIndicator {
 public:
  static constexpr const char* kName = "CollisionDetect";
  static constexpr const char* kWordsName = "Hazard";

  // Looks the indicator up and hides it; false (with one log line) when the scene has none.
  bool find(Scene& scene, const char* who);
  void show(bool shown) const;
  // Lit, saying what the ship is running into (a key of the game's texts).
  void warnOf(const char* textKey) const;
  SceneObject* object() const { return indicator_.get(); }

 private:
  Handle<SceneObject> indicator_;
};

}  // namespace bs
