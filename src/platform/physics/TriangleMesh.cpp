/*
 * Checks a mesh before use and reports the first problem found, counts first, then vertices, then
 * indices.
 */
#include "platform/physics/TriangleMesh.h"

#include "platform/physics/ShapeCheck.h"

namespace bs {

std::string TriangleMesh::problem() const {
  if (triangles.empty()) return "the mesh has no triangles";
  // Three indices make a triangle, so 7 would leave one over.
  if (triangles.size() % 3 != 0) {
    return "the triangle list has " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
  }
  // Every vertex is checked, even one that no triangle refers to.
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (!ShapeCheck::finite(vertices[i])) return "vertex " + std::to_string(i) + " is not a finite point";
  }
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    int index = triangles[i];
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
      return "triangle index " + std::to_string(i) + " is " + std::to_string(index) + ", outside the " +
             std::to_string(vertices.size()) + " vertices";
    }
  }
  return {};
}

}  // namespace bs
