#pragma once

#include "player/Cannonball.h"

namespace bs {

class FirePlayerGunsController;
class TypeRegistry;

// The player's cannonball: it hits by the elevation preset in force at the moment of the
// hit, 10, 20 or 30.
class YadroPlayer : public Cannonball {
 public:
  Handle<FirePlayerGunsController> _firePlayerGuns;  // found in the scene before the first frame
  float damage = 10.0f;   // shot type 0, normal preset
  float damage2 = 20.0f;  // shot type 1, low preset
  float damage3 = 30.0f;  // shot type 2, long preset

  void onStart() override;

  static void registerType(TypeRegistry& registry);

 protected:
  float hitDamage() override;
};

}  // namespace bs
