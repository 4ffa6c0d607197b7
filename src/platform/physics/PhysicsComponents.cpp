/*
 * Describes each physics component to the type registry as named fields with help text, units and
 * limits. The collider types go through one helper that adds the fields they share, then chain
 * their own onto the builder it returns; Rigidbody is registered directly.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {
// T must derive from Collider, because the shared fields are given as pointers to Collider's
// members.
template <typename T>
TypeBuilder<T> colliderType(TypeRegistry& types, std::string name) {
  TypeBuilder<T> builder = types.add<T>(std::move(name));
  builder.field("isTrigger", &Collider::isTrigger, "reports overlaps and never pushes anything")
      .field("meetsTriggers", &Collider::meetsTriggers,
             "triggers only: false skips other triggers (no overlap, no event), for sensors of solid bodies")
      .field("center", &Collider::center, {"offset of the shape in the object's own axes, before scaling", "units"});
  // Returned so that the caller can go on chaining fields for the same type.
  return builder;
}
}  // namespace

void registerPhysicsComponents(TypeRegistry& types) {
  colliderType<BoxCollider>(types, "BoxCollider")
      .field("size", &BoxCollider::size, {"edge lengths before scaling, each above 0", "units"});
  colliderType<SphereCollider>(types, "SphereCollider")
      .field("radius", &SphereCollider::radius, {"radius before scaling", "units", above(0)});
  // Height includes both caps: radius 0.5 and height 2 leave a straight part of 1, while height
  // 0.8 is below the two radii and gives a sphere.
  colliderType<CapsuleCollider>(types, "CapsuleCollider")
      .field("radius", &CapsuleCollider::radius, {"radius before scaling", "units", above(0)})
      .field("height", &CapsuleCollider::height,
             {"end to end with the caps, before scaling; shorter than two radii is a sphere", "units", above(0)})
      .field("direction", &CapsuleCollider::direction, "the axis it lies along: 0 x, 1 y, 2 z");
  colliderType<MeshCollider>(types, "MeshCollider")
      .field("vertices", &MeshCollider::vertices, {"object-local points [x, y, z], before scaling", "units"})
      .field("triangles", &MeshCollider::triangles, {"three vertex indices (from 0) per triangle", "", atLeast(0)})
      .field("shapeName", &MeshCollider::shapeName, "a mesh defined in the physics world; overrides the lists");
  // Kind is stored as its number, and PhysicsBody reports one outside 0 to 2 and takes it as
  // static. Editing any field here but velocity makes the body stale, so it is rebuilt at the next
  // step. Velocity is read when a dynamic body is built, then overwritten with the result as it
  // moves.
  types.add<Rigidbody>("Rigidbody")
      .field("kind", &Rigidbody::kind, "0 static, 1 kinematic (follows its transform), 2 dynamic (moved by physics)")
      .field("mass", &Rigidbody::mass, {"dynamic only; only the ratios between bodies matter", "", above(0)})
      .field("useGravity", &Rigidbody::useGravity, "dynamic only: gravity pulls the body")
      .field("continuousCollision", &Rigidbody::continuousCollision,
             "dynamic only: sweeps fast bodies so they cannot pass through thin walls")
      .field("meetsDynamic", &Rigidbody::meetsDynamic,
             "dynamic only: false lets the body pass through other dynamic bodies (no contact, no event)")
      .field("velocity", &Rigidbody::velocity, {"the start velocity, then kept up to date", "units/s"});
}

}  // namespace bs
