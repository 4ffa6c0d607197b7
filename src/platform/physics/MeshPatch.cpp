/*
 * Fills a reusable list with the mesh triangles near a world box, by boxing that box's corners in
 * the mesh's axes and letting Bullet walk its tree there.
 */
#include "platform/physics/MeshPatch.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace bs {

namespace {
class Gather : public btTriangleCallback {
 public:
  explicit Gather(std::vector<MeshPatch::Triangle>& out) : out_(out) {}
  void processTriangle(btVector3* triangle, int, int) override {
    // Bullet lends the three corners for the length of this call, so they are copied.
    out_.push_back({Vector3{triangle[0].x(), triangle[0].y(), triangle[0].z()},
                    Vector3{triangle[1].x(), triangle[1].y(), triangle[1].z()},
                    Vector3{triangle[2].x(), triangle[2].y(), triangle[2].z()}});
  }

 private:
  std::vector<MeshPatch::Triangle>& out_;
};
}  // namespace

void MeshPatch::gather(const WorldVolume& mesh, Vector3 low, Vector3 high) {
  mesh_ = mesh;
  triangles_.clear();
  // The world box's corners in the mesh's axes, and the box round those.
  Vector3 localLow = mesh.toLocal(low);
  // The first corner starts both bounds, so the loop begins at 1.
  Vector3 localHigh = localLow;
  for (int corner = 1; corner < 8; ++corner) {
    Vector3 at{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
    Vector3 local = mesh.toLocal(at);
    // A turned box needs a larger one round it: a square of side 2 turned by 45 degrees needs side
    // 2.83. Triangles a little outside the world box may therefore be gathered too.
    localLow = {std::min(localLow.x, local.x), std::min(localLow.y, local.y), std::min(localLow.z, local.z)};
    localHigh = {std::max(localHigh.x, local.x), std::max(localHigh.y, local.y), std::max(localHigh.z, local.z)};
  }
  Gather into(triangles_);
  mesh.mesh->processAllTriangles(&into, {localLow.x, localLow.y, localLow.z}, {localHigh.x, localHigh.y, localHigh.z});
}

}  // namespace bs
