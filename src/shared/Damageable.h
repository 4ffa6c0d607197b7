#pragma once

#include "platform/scene/Component.h"

namespace bs {

// A ship that cannonballs and hazard volumes can hurt: the enemy ships and the escort.
// Balls and hazards call TakeDamage on every Damageable of the object they touch, so the
// game's lower layers need not know the ship classes above them.
class Damageable : public Component {
 public:
  virtual void TakeDamage(float damag) = 0;
};

}  // namespace bs
