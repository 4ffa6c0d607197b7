#pragma once

namespace bs {

class TypeRegistry;

// GameManager, MenuPause, buttonExit, ClickActions and ShowHide.
void registerLevelComponents(TypeRegistry& registry);

}  // namespace bs
