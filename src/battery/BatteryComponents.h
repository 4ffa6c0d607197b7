#pragma once

namespace bs {

class TypeRegistry;

// Registers the coastal batteries' component types.
void registerBatteryComponents(TypeRegistry& types);

}  // namespace bs
