/*
 * Builds models by name on first request, uploads them and answers later requests from a map.
 * Failures are stored too, as null entries, so a bad name is built and logged once. The destructor
 * makes GL calls, so the context must still be current then.
 */
#include "platform/render/MeshLibrary.h"

#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/artkit/ArtKit.h"

namespace bs {

// Three floats of position, three of normal and four of colour make ten, leaving no room for
// padding.
static_assert(sizeof(MeshVertex) == 10 * sizeof(float), "vertices are uploaded as they are");

MeshLibrary::~MeshLibrary() {
  for (auto& [name, entry] : entries_) {
    if (!entry) continue;
    gl_.deleteVertexArrays(1, &entry->vertexArray);
    gl_.deleteBuffers(1, &entry->vertexBuffer);
    gl_.deleteBuffers(1, &entry->indexBuffer);
  }
}

const MeshLibrary::Entry* MeshLibrary::get(std::string_view name) {
  auto found = entries_.find(std::string(name));
  if (found != entries_.end()) return found->second.get();
  MeshResult built = ArtKit::build(name);
  if (!built.ok()) {
    log_.error("renderer: " + built.error);
    entries_.emplace(std::string(name), nullptr);
    return nullptr;
  }
  auto entry = std::make_unique<Entry>();
  entry->data = std::move(built.mesh);
  upload(*entry);
  // Each entry sits in its own allocation, so pointers given out earlier stay valid when the map
  // grows.
  return entries_.emplace(std::string(name), std::move(entry)).first->second.get();
}

void MeshLibrary::upload(Entry& entry) const {
  const MeshData& mesh = entry.data;
  gl_.genVertexArrays(1, &entry.vertexArray);
  gl_.genBuffers(1, &entry.vertexBuffer);
  gl_.genBuffers(1, &entry.indexBuffer);
  gl_.bindVertexArray(entry.vertexArray);
  gl_.bindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  gl_.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is recorded in the bound vertex array, so drawing later needs only
  // that array.
  gl_.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  gl_.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  gl_.enableVertexAttribArray(0);
  // The locations 0, 1 and 2 must match the layout in the mesh vertex shader.
  gl_.vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  gl_.enableVertexAttribArray(1);
  gl_.vertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  gl_.enableVertexAttribArray(2);
  gl_.vertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  gl_.bindVertexArray(0);
  entry.indexCount = static_cast<int>(mesh.indices.size());
}

}  // namespace bs
