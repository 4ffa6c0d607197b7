#pragma once

namespace bs {

class TypeRegistry;

// Registers the enemy fleet's component types: ships, guns, sensors, spawner, wrecks.
void registerEnemyComponents(TypeRegistry& types);

}  // namespace bs
