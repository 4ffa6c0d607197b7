#pragma once

namespace bs {

class Engine;
class TypeRegistry;

// GameManager, MenuPause, buttonExit, ClickActions and ShowHide.
void registerLevelComponents(TypeRegistry& registry);

// Checks every scene before it goes live: a level controller whose day has no length
// fails the load with a message naming it.
void addLevelSceneChecks(Engine& engine);

}  // namespace bs
