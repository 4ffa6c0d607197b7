#pragma once

namespace bs {

class Engine;

// Registers every component type and tag of the engine and the game with the engine,
// from this one place (static self-registration would be dropped by the linker).
void registerAllComponents(Engine& engine);

}  // namespace bs
