#pragma once

namespace bs {

class TypeRegistry;

// Registers the collider and Rigidbody component types, so scene files can configure them.
void registerPhysicsComponents(TypeRegistry& types);

}  // namespace bs
