#pragma once

#include "platform/scene/Handle.h"

namespace bs {

class Component;
class OneTimeNote;
class SceneObject;
struct TemplateRef;

// What an enemy ship and the escort do alike with their hulls: the floating health bar
// turned to the camera, the effect children hidden at set-up, the ramming rule and the
// wreck left where the ship sank.
class ShipHull {
 public:
  // A collision with land, an enemy, the player's ship or the escort costs hit points.
  static bool rams(const SceneObject& other);
  // The canvas's forward axis turned toward the camera, the world's up serving as up.
  static void faceCamera(SceneObject* canvas, const SceneObject* camera);
  // The ship's direct child of that name, hidden; noted once when it is missing.
  static Handle<SceneObject> hiddenChild(Component& ship, const char* name, OneTimeNote& missing);
  // A copy of the wreck template at the marker's world position and rotation (the ship's
  // own when there is no marker); noted once when there is no template.
  static void spawnWreck(Component& ship, const TemplateRef& wreck, const Handle<SceneObject>& marker,
                         OneTimeNote& noWreck);
};

}  // namespace bs
