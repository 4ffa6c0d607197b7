/*
 * Turns the colliders on one object into world-space point sets, picking the outline by each
 * component's concrete type. Boxes, spheres and capsules return one set each, while a mesh writes
 * a set per triangle straight to `out`. A collider with an unusable size yields no points and is
 * left out without an error. Triggers are outlined like solid colliders, since isTrigger is not
 * read.
 */
#include "platform/physics/ColliderFootprint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCheck.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"

namespace bs {

namespace {

// The circle lies flat in the world's x-z plane at the height of `middle`, however the object is
// turned.
void addCircle(Vector3 middle, float radius, std::vector<Vector3>& points) {
  for (int i = 0; i < ColliderFootprint::kCirclePoints; ++i) {
    float angle = kTwoPi * static_cast<float>(i) / ColliderFootprint::kCirclePoints;
    // A circumscribed polygon, so the outline covers the whole circle.
    float reach = radius / std::cos(kPi / ColliderFootprint::kCirclePoints);
    // With 16 points the corners sit about 1.02 radii out, and the middle of each edge touches the
    // circle.
    points.push_back({middle.x + std::cos(angle) * reach, middle.y, middle.z + std::sin(angle) * reach});
  }
}

std::vector<Vector3> boxOutline(const BoxCollider& box, const Transform& transform) {
  std::vector<Vector3> points;
  if (!ShapeCheck::positive(box.size)) return points;
  Vector3 half = box.size * 0.5f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` pick the sides: 5, binary 101, is +x, -y, +z.
    Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
    points.push_back(transform.transformPoint(box.center + local));
  }
  return points;
}

std::vector<Vector3> sphereOutline(const SphereCollider& sphere, const Transform& transform) {
  std::vector<Vector3> points;
  Vector3 scale = ShapeCheck::absolute(transform.lossyScale());
  // The largest axis scale keeps the sphere round: radius 1 at scale (1, 2, 3) becomes 3.
  float radius = sphere.radius * std::max({scale.x, scale.y, scale.z});
  if (ShapeCheck::positive(radius)) addCircle(transform.transformPoint(sphere.center), radius, points);
  return points;
}

std::vector<Vector3> capsuleOutline(const CapsuleCollider& capsule, const Transform& transform) {
  std::vector<Vector3> points;
  Vector3 scale = ShapeCheck::absolute(transform.lossyScale());
  int axisIndex = static_cast<int>(capsule.direction);
  if (axisIndex < 0 || axisIndex > 2) return points;
  const float scales[3] = {scale.x, scale.y, scale.z};
  float along = scales[axisIndex];
  // The two other axes, wrapping round: for z (2) they are 0 and 1.
  float across = std::max(scales[(axisIndex + 1) % 3], scales[(axisIndex + 2) % 3]);
  float radius = capsule.radius * across;
  if (!ShapeCheck::positive(radius)) return points;
  // Half the total height less one cap: radius 0.5 and height 2 at scale 1 give 0.5. A capsule
  // shorter than its caps gives zero, and both circles coincide.
  float halfCylinder = std::max(0.0f, capsule.height * along * 0.5f - radius);
  Vector3 axis = transform.transformDirection(axisIndex == 0   ? Vector3::right()
                                              : axisIndex == 1 ? Vector3::up()
                                                               : Vector3::forward());
  Vector3 middle = transform.transformPoint(capsule.center);
  // A circle round the centre of each cap: together they enclose the capsule as seen from above,
  // upright or tilted.
  addCircle(middle + axis * halfCylinder, radius, points);
  addCircle(middle - axis * halfCylinder, radius, points);
  return points;
}

void meshOutlines(const MeshCollider& meshCollider, const Transform& transform, const PhysicsWorld* world,
                  std::vector<std::vector<Vector3>>& out) {
  TriangleMesh scratch;
  const TriangleMesh* mesh = nullptr;
  // Lists given on the collider are copied into `scratch`, so one pointer serves both sources; a
  // name without a world leaves it null and adds nothing.
  if (meshCollider.shapeName.empty()) {
    scratch.vertices = meshCollider.vertices;
    scratch.triangles = meshCollider.triangles;
    mesh = &scratch;
  } else if (world) {
    mesh = world->mesh(meshCollider.shapeName);
  }
  // The vertex reads below have no range check, so a mesh that reports a problem is dropped whole
  // before them.
  if (!mesh || !mesh->problem().empty()) return;
  for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
    std::vector<Vector3> triangle;
    for (std::size_t k = 0; k < 3; ++k) {
      Vector3 local = mesh->vertices[static_cast<std::size_t>(mesh->triangles[i + k])] + meshCollider.center;
      triangle.push_back(transform.transformPoint(local));
    }
    out.push_back(std::move(triangle));
  }
}

}  // namespace

void ColliderFootprint::append(const SceneObject& object, const PhysicsWorld* world,
                               std::vector<std::vector<Vector3>>& out) {
  const Transform& transform = object.transform();
  for (const auto& component : object.components()) {
    std::vector<Vector3> points;
    if (auto* box = dynamic_cast<const BoxCollider*>(component.get())) {
      points = boxOutline(*box, transform);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(component.get())) {
      points = sphereOutline(*sphere, transform);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(component.get())) {
      points = capsuleOutline(*capsule, transform);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(component.get())) {
      // This adds to `out` itself and leaves `points` empty, so the push below is skipped.
      meshOutlines(*mesh, transform, world, out);
    }
    if (!points.empty()) out.push_back(std::move(points));
  }
}

}  // namespace bs
