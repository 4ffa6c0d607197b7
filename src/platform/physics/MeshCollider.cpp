#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCheck.h"

namespace bs {

const TriangleMesh* MeshCollider::mesh(const PhysicsWorld& world, TriangleMesh& scratch) const {
  if (!shapeName.empty()) return world.mesh(shapeName);
  scratch.vertices = vertices;
  scratch.triangles = triangles;
  return &scratch;
}

BuiltShape MeshCollider::buildShape(Vector3 worldScale, const PhysicsWorld& world, std::string& error) const {
  TriangleMesh scratch;
  const TriangleMesh* source = mesh(world, scratch);
  if (!source) {
    error = "no mesh named \"" + shapeName + "\"";
    return {};
  }
  if (std::string problem = source->problem(); !problem.empty()) {
    error = problem;
    return {};
  }
  if (!ShapeCheck::finite(worldScale) || worldScale.x == 0.0f || worldScale.y == 0.0f || worldScale.z == 0.0f) {
    error = "the object's scale must be finite and non-zero";
    return {};
  }
  auto triangleMesh = std::make_shared<btTriangleMesh>();
  auto point = [&](int index) {
    Vector3 v = Vector3::scale(source->vertices[static_cast<std::size_t>(index)], worldScale);
    return btVector3(v.x, v.y, v.z);
  };
  for (std::size_t i = 0; i + 2 < source->triangles.size(); i += 3) {
    triangleMesh->addTriangle(point(source->triangles[i]), point(source->triangles[i + 1]),
                              point(source->triangles[i + 2]), true);
  }
  BuiltShape built;
  built.data = triangleMesh;
  built.shape = std::make_shared<btBvhTriangleMeshShape>(triangleMesh.get(), true);
  built.staticOnly = true;
  return built;
}

ShapeKey MeshCollider::shapeKey(const PhysicsWorld& world) const {
  ShapeKey key;
  const TriangleMesh* named = shapeName.empty() ? nullptr : world.mesh(shapeName);
  std::size_t vertexCount = named ? named->vertices.size() : vertices.size();
  std::size_t indexCount = named ? named->triangles.size() : triangles.size();
  key.values = {static_cast<float>(vertexCount), static_cast<float>(indexCount), center.x, center.y, center.z};
  key.source = named ? static_cast<const void*>(named) : static_cast<const void*>(vertices.data());
  return key;
}

}  // namespace bs
