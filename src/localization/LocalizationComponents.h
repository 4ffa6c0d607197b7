#pragma once

namespace bs {

class TypeRegistry;

// LangSystem, with its fields and operations.
void registerLocalizationComponents(TypeRegistry& registry);

}  // namespace bs
