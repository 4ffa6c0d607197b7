#pragma once

namespace bs {

class TypeRegistry;

// Registers NavigationArea, NavigationAgent and NavigationObstacle, so scene files can
// configure them.
void registerNavigationComponents(TypeRegistry& types);

}  // namespace bs
