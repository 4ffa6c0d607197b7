/*
 * Declares the island's registration entry point, with TypeRegistry only forward-declared.
 */
#pragma once

namespace bs {

class TypeRegistry;

void registerIslandComponents(TypeRegistry& registry);

}  // namespace bs
