#pragma once

#include <string>

namespace bs {

class TypeRegistry;

// Every registered component type with its fields (type, default, unit, range, meaning)
// and operations, as Markdown: the text of docs/scene-reference.md and of --list-types.
std::string sceneReferenceMarkdown(const TypeRegistry& types);

}  // namespace bs
