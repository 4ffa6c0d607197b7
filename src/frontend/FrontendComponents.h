#pragma once

namespace bs {

class TypeRegistry;

// The main menu, options, level select, leaderboard screen and the help texts' components.
void registerFrontendComponents(TypeRegistry& registry);

}  // namespace bs
