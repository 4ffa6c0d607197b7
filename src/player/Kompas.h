#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// The compass needle of the level screen: a pointer object riding on the ship is turned
// toward the north marker each frame, and the needle (this object) takes the negative of
// that bearing as its screen angle about z.
class Kompas : public Component {
 public:
  Handle<SceneObject> kompasNord;
  Handle<SceneObject> kompasStr;

  void onFrame() override;

  // Folds 0 up to 360 into (-180, 180]: the remainder by 360 (keeping the sign), minus 360
  // above 180. Negative inputs only lose whole turns (-190 stays -190).
  static float WrapAngle(float angle);

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
