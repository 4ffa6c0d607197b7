#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCheck.h"

namespace bs {

namespace {
// The arrays a Bullet mesh shape reads its triangles from; kept alive beside the shape.
struct IndexedTriangles {
  std::vector<btScalar> points;  // x, y, z of each vertex, scaled
  std::vector<int> indices;      // three a triangle
  btTriangleIndexVertexArray array;
};
}  // namespace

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
  // Our lists already share vertices, so Bullet reads them as they are: its own triangle
  // mesh would search every earlier vertex for each one added, a level load's worth of
  // time for a few large islands.
  auto data = std::make_shared<IndexedTriangles>();
  data->points.reserve(source->vertices.size() * 3);
  for (Vector3 vertex : source->vertices) {
    Vector3 v = Vector3::scale(vertex, worldScale);
    data->points.insert(data->points.end(), {v.x, v.y, v.z});
  }
  data->indices = source->triangles;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
  part.m_numVertices = static_cast<int>(source->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->points.data());
  part.m_vertexStride = 3 * static_cast<int>(sizeof(btScalar));
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  data->array.addIndexedMesh(part, PHY_INTEGER);
  BuiltShape built;
  auto shape = std::make_shared<btBvhTriangleMeshShape>(&data->array, true);
  built.volume.kind = WorldVolume::Kind::Mesh;
  built.volume.mesh = shape.get();
  built.shape = std::move(shape);
  built.data = std::move(data);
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
