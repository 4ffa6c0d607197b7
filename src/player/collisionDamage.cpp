/*
 * Deals a hazard's damage once, at the moment a ship enters its volume, and supplies the text key
 * by which the collision warnings name that hazard.
 */
#include "player/collisionDamage.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/MovePlayerController.h"
#include "shared/Damageable.h"

namespace bs {

void collisionDamage::onTriggerEnter(SceneObject& other) {
  if (MovePlayerController* player = other.getComponent<MovePlayerController>()) player->TakeDamagePlayerCol(colDamage);
  // An object may carry several Damageable components; each takes the full colDamage.
  for (Damageable* ship : other.getComponents<Damageable>()) ship->TakeDamage(colDamage);
}

const char* collisionDamage::textKey(Hazard hazard) {
  // Indexed by the enum's value, so the order must match Hazard: Reef is 1 and gives
  // "hazard.reef".
  constexpr std::array<const char*, 4> keys = {"hazard.shoal", "hazard.reef", "hazard.rock", "hazard.shore"};
  return keys[static_cast<std::size_t>(hazard)];
}

void collisionDamage::registerType(TypeRegistry& registry) {
  registry.add<collisionDamage>("collisionDamage")
      .field("colDamage", &collisionDamage::colDamage,
             {"damage dealt to a ship entering the volume", "hit points", atLeast(0)})
      .field("hazard", &collisionDamage::hazard, "what it is, named by the collision warning");
}

}  // namespace bs
