#pragma once

namespace bs {

class TypeRegistry;

// The trigger zones ships sail into: the port's site, the island's approach, resource spots
// and wrecks; and the level screen's panel toggle.
void registerZoneComponents(TypeRegistry& registry);

}  // namespace bs
