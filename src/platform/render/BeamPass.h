#pragma once

#include <span>
#include <string>

#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/render/FrameContext.h"
#include "platform/render/ShaderProgram.h"

namespace bs {

// Draws light beams (the lighthouse lamp) as translucent cones that glow brightest at the
// lamp, fade along their length and soften toward their edges. Stronger at night.
class BeamPass {
 public:
  struct Item {
    glm::mat4 model{1.0f};  // unit cone (apex at origin, base radius 1 at z = 1) to world
    Color color;
    float intensity = 1.0f;
  };

  BeamPass() = default;
  BeamPass(const BeamPass&) = delete;
  BeamPass& operator=(const BeamPass&) = delete;
  ~BeamPass();

  std::string init(const GlFunctions& gl);
  void draw(const FrameContext& frame, std::span<const Item> items);

  static constexpr int kSides = 32;

 private:
  const GlFunctions* gl_ = nullptr;
  ShaderProgram program_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  int vertexCount_ = 0;
};

}  // namespace bs
