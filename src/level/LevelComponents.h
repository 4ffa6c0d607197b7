#pragma once

namespace bs {

class TypeRegistry;

// GameManager, MenuPause, buttonExit, IslandInterfaceStandIn, ClickActions and ShowHide.
void registerLevelComponents(TypeRegistry& registry);

}  // namespace bs
