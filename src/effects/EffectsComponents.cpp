/*
 * Registers the music, salute and lighthouse component types with one registry in a single call.
 * MusicChain is only their shared base and gets no entry.
 */
#include "effects/EffectsComponents.h"

#include "effects/MayakLight.h"
#include "effects/MusicPlayBG.h"
#include "effects/MusicPlayer.h"
#include "effects/SalutFire.h"
#include "effects/SalutFireOff.h"

namespace bs {

void registerEffectsComponents(TypeRegistry& registry) {
  MusicPlayer::registerType(registry);
  MusicPlayBG::registerType(registry);
  SalutFire::registerType(registry);
  SalutFireOff::registerType(registry);
  MayakLight::registerType(registry);
}

}  // namespace bs
