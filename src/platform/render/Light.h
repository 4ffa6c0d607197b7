#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// A light of the scene. The sun shines along its object's forward axis over the whole
// scene (the level controller turns it through the day); a beam is the translucent cone
// of the lighthouse lamp, drawn from its object along its forward axis; a lantern is a
// small light at its object (a ship's stern and masthead) that lights what lies within its
// range and glows, from dusk to dawn, so every ship is seen at night.
class Light : public Component {
 public:
  enum class Kind { Sun, Beam, Lantern };

  Kind kind = Kind::Sun;
  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  float range = 60.0f;
  float angle = 10.0f;
};

}  // namespace bs
