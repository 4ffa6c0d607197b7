/*
 * Declares the one call that registers the sea's component types.
 */
#pragma once

namespace bs {

class TypeRegistry;

void registerSeaComponents(TypeRegistry& registry);

}  // namespace bs
