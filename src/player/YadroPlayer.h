#pragma once

#include "player/Cannonball.h"

namespace bs {

class FirePlayerGunsController;
class TypeRegistry;

// The player's cannonball: it hits by the elevation preset in force at the moment of the
// hit, 10, 20 or 30.
class YadroPlayer : public Cannonball {
 public:
  Handle<FirePlayerGunsController> _firePlayerGuns;
  float damage = 10.0f;
  float damage2 = 20.0f;
  float damage3 = 30.0f;

  void onStart() override;

  static void registerType(TypeRegistry& registry);

 protected:
  float hitDamage() override;
};

}  // namespace bs
