#pragma once

#include "platform/scene/SceneObject.h"
#include "shared/Tags.h"

namespace bs {

// Which ships a trigger zone reacts to, by the tag of the object that entered it.
class ShipTags {
 public:
  // The player's ship or the escort: the ships that pick up finds.
  static bool friendly(const SceneObject& other) { return other.compareTag(Tags::kPlayer) || other.compareTag(Tags::kUnit); }
  // Any ship at all, enemies included.
  static bool anyShip(const SceneObject& other) { return friendly(other) || other.compareTag(Tags::kEnemy); }
};

}  // namespace bs
