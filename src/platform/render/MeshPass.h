#pragma once

#include <span>
#include <string>

#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/render/FrameContext.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/ShaderProgram.h"

namespace bs {

// Draws per-vertex coloured, flat-shaded models lit by the sun and the ambient light.
class MeshPass {
 public:
  struct Item {
    const MeshLibrary::Entry* mesh = nullptr;
    glm::mat4 model{1.0f};
    Color tint;
    float emission = 0.0f;
  };

  std::string init(const GlFunctions& gl);
  // Opaque items with depth writes; translucent ones blended over what is drawn.
  void draw(const FrameContext& frame, std::span<const Item> items, bool translucent);

 private:
  const GlFunctions* gl_ = nullptr;
  ShaderProgram program_;
};

}  // namespace bs
