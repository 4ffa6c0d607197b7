#pragma once

namespace bs {

class Engine;
class TypeRegistry;

// SaveNotice, with its fields.
void registerProfileComponents(TypeRegistry& registry);

// Puts the save notice (the template "SaveNotice") into every scene the engine loads, so
// a save that has to wait is shown on every screen.
void addSaveNoticeToScenes(Engine& engine);

}  // namespace bs
