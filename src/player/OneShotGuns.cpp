/*
 * Ties one broadside's named fields, and the helm's reload countdown for that side, to the gun
 * logic in the base class. Side::members() supplies the fields as pointers to members, so one body
 * serves left and right; onStart fills in the helm, and onFrame hands its countdown to runGun.
 */
#include "player/OneShotGuns.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "player/MovePlayerController.h"

namespace bs {

template <typename Side>
void OneShotGuns<Side>::onStart() {
  auto [helm, nextFire, fireRate, canFire] = Side::members();
  if (!(this->*helm)) this->*helm = scene().template findComponent<MovePlayerController>(true);
}

template <typename Side>
void OneShotGuns<Side>::onFrame() {
  auto [helm, nextFire, fireRate, canFire] = Side::members();
  MovePlayerController* found = (this->*helm).get();
  // With no helm, runGun gets a null countdown; otherwise it gets the address of the helm's own
  // field, not a copy.
  runGun(this->*nextFire, this->*fireRate, this->*canFire, found ? &Side::countdown(*found) : nullptr);
}

template <typename Side>
void OneShotGuns<Side>::registerType(TypeRegistry& registry) {
  auto [helm, nextFire, fireRate, canFire] = Side::members();
  const std::string side = Side::kSide, initial = Side::kInitial;
  TypeBuilder<OneShotGuns> type = registry.add<OneShotGuns>("OneShotGuns" + side);
  type.field("_onGunsFire" + side, helm,
             std::string("the helm whose ") + Side::kSideWord +
                 " reload countdown gives the cooldown; found in the scene when unset");
  addCommonFields(type)
      .field("nextFireSG" + initial, nextFire, {"time the muzzle flash still shows", "s"})
      .field("fireRateSG" + initial, fireRate, {"time until the gun fires next", "s"})
      .field("canFireSG" + initial, canFire, "ready to fire in this frame");
}

// The template bodies are visible only here, so a further side needs its own line or its users
// fail to link.
template class OneShotGuns<OneShotGunsLeftFields>;
template class OneShotGuns<OneShotGunsRightFields>;

}  // namespace bs
