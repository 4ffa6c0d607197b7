#pragma once

namespace bs {

class TypeRegistry;

// MusicPlayer, MusicPlayBG, SalutFire, SalutFireOff and MayakLight.
void registerEffectsComponents(TypeRegistry& registry);

}  // namespace bs
