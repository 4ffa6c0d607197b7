#pragma once

#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace bs {

// A triangle surface for land, given in the scene file or by the name of a mesh the
// application defined in the physics world. Static or kinematic only; it is a surface, so
// nothing counts as inside it and rays hit it from both sides.
class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::string shapeName;

  // The mesh in use: the named one, else the lists above; null when the name is unknown.
  const TriangleMesh* mesh(const PhysicsWorld& world, TriangleMesh& scratch) const;

  BuiltShape buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const override;
  ShapeKey shapeKey(const PhysicsWorld& world) const override;
};

}  // namespace bs
