#pragma once

#include "player/Cannonball.h"

namespace bs {

class TypeRegistry;

// The cannonball of every other gun (enemy broadsides, the escort, coastal batteries);
// each ball template sets its damage. Tagged "Amm" it also hurts the player's hull.
class Yadro : public Cannonball {
 public:
  float damage = 10.0f;

  static void registerType(TypeRegistry& registry);

 protected:
  float hitDamage() override { return damage; }
};

}  // namespace bs
