#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {
template <typename T>
TypeBuilder<T> colliderType(TypeRegistry& types, std::string name) {
  TypeBuilder<T> builder = types.add<T>(std::move(name));
  builder.field("isTrigger", &Collider::isTrigger, "true: reports overlaps and never pushes anything")
      .field("meetsTriggers", &Collider::meetsTriggers,
             "triggers only: false skips other triggers (no overlap, no event), for sensors of solid bodies")
      .field("center", &Collider::center, "offset in the object's own axes, world units before scaling");
  return builder;
}
}  // namespace

void registerPhysicsComponents(TypeRegistry& types) {
  colliderType<BoxCollider>(types, "BoxCollider")
      .field("size", &BoxCollider::size, "edge lengths in world units before scaling, each > 0");
  colliderType<SphereCollider>(types, "SphereCollider")
      .field("radius", &SphereCollider::radius, "world units before scaling, > 0");
  colliderType<CapsuleCollider>(types, "CapsuleCollider")
      .field("radius", &CapsuleCollider::radius, "world units before scaling, > 0")
      .field("height", &CapsuleCollider::height, "end to end with the caps, world units before scaling, > 0")
      .field("direction", &CapsuleCollider::direction, "axis: 0 x, 1 y, 2 z");
  colliderType<MeshCollider>(types, "MeshCollider")
      .field("vertices", &MeshCollider::vertices, "object-local points [x, y, z], world units before scaling")
      .field("triangles", &MeshCollider::triangles, "three vertex indices (from 0) per triangle")
      .field("shapeName", &MeshCollider::shapeName, "a mesh defined in the physics world; overrides the lists");
  types.add<Rigidbody>("Rigidbody")
      .field("kind", &Rigidbody::kind, "0 static, 1 kinematic (follows its transform), 2 dynamic (moved by physics)")
      .field("mass", &Rigidbody::mass, "dynamic only, > 0")
      .field("useGravity", &Rigidbody::useGravity, "dynamic only")
      .field("continuousCollision", &Rigidbody::continuousCollision,
             "dynamic only: sweeps fast bodies so they cannot pass through thin walls")
      .field("meetsDynamic", &Rigidbody::meetsDynamic,
             "dynamic only: false lets the body pass through other dynamic bodies (no contact, no event)")
      .field("velocity", &Rigidbody::velocity, "world units per second");
}

}  // namespace bs
