/*
 * Moves the rocket a step each frame and switches its bursts by world height. onStart hides them,
 * and while startSalut is false onFrame does nothing, so they stay hidden.
 */
#include "effects/SalutFire.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// Holds pointers so that showBursts works on the member handles themselves. A slot left out of the
// list would be a null pointer, which showBursts dereferences.
std::array<Handle<SceneObject>*, 7> SalutFire::bursts() {
  return {&ammoSalut1, &ammoSalut2, &ammoSalut3, &ammoSalut4, &ammoSalut5, &ammoSalutOne6, &ammoSalutOne7};
}

void SalutFire::showBursts(bool shown) {
  for (Handle<SceneObject>* burst : bursts()) show(*burst, shown);
}

void SalutFire::onStart() { showBursts(false); }

void SalutFire::onFrame() {
  if (!startSalut) return;
  Transform& at = transform();
  // The height is tested before the step, so the rocket can end slightly above the limit: pointing
  // straight up at 25.9, a 0.1 s frame adds 0.9 and it stops at 26.8.
  if (at.position().y < kTopHeight) at.translate(Vector3::forward() * (kClimbSpeed * time().deltaTime));
  // Measured after the climb's step: the bursts come on in the frame that passes 24.
  if (at.position().y > kBurstHeight) showBursts(true);
}

void SalutFire::registerType(TypeRegistry& registry) {
  const char* burst = "a burst effect, shown from near the top of the climb on";
  registry.add<SalutFire>("SalutFire")
      .field("ammoSalut1", &SalutFire::ammoSalut1, burst)
      .field("ammoSalut2", &SalutFire::ammoSalut2, burst)
      .field("ammoSalut3", &SalutFire::ammoSalut3, burst)
      .field("ammoSalut4", &SalutFire::ammoSalut4, burst)
      .field("ammoSalut5", &SalutFire::ammoSalut5, burst)
      .field("ammoSalutOne6", &SalutFire::ammoSalutOne6, burst)
      .field("ammoSalutOne7", &SalutFire::ammoSalutOne7, burst)
      .field("startSalut", &SalutFire::startSalut, "the rocket is flying: it climbs and bursts");
}

}  // namespace bs
