/*
 * Declares the one call that registers the escort's component types.
 */
#pragma once

namespace bs {

class TypeRegistry;

void registerEscortComponents(TypeRegistry& registry);

}  // namespace bs
