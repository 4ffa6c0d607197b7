#pragma once

namespace bs {

class TypeRegistry;

// The player ship's components: helm, fire control, guns, cannonballs, compass, boundary,
// hazard volumes, the two collision warnings and the fire-panel slide.
void registerPlayerComponents(TypeRegistry& registry);

}  // namespace bs
