#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/GlFunctions.h"
#include "platform/render/artkit/MeshData.h"

namespace bs {

class Log;

// Art-kit models uploaded to the GPU on first use and kept by name for the whole run.
class MeshLibrary {
 public:
  struct Entry {
    MeshData data;  // kept for the shore bake and bounds
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
  };

  MeshLibrary(const GlFunctions& gl, Log& log) : gl_(gl), log_(log) {}
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;
  ~MeshLibrary();

  // The model, built and uploaded the first time; null (logged once) for an unknown name.
  const Entry* get(std::string_view name);
  std::size_t size() const { return entries_.size(); }

 private:
  void upload(Entry& entry) const;

  const GlFunctions& gl_;
  Log& log_;
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;  // null for names that failed
};

}  // namespace bs
