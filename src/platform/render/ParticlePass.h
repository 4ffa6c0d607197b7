#pragma once

#include <span>
#include <string>

#include "platform/render/FrameContext.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/ShaderProgram.h"

namespace bs {

// Draws particles as instanced soft round sprites facing the camera: covering ones (smoke,
// spray) blended and lit, glowing ones (fire, flashes, fireworks) added on top.
class ParticlePass {
 public:
  ParticlePass() = default;
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;
  ~ParticlePass();

  std::string init(const GlFunctions& gl);
  void draw(const FrameContext& frame, std::span<const ParticleSimulation::Sprite> sprites, bool glowing);

 private:
  const GlFunctions* gl_ = nullptr;
  ShaderProgram program_;
  unsigned vertexArray_ = 0;
  unsigned instanceBuffer_ = 0;
};

}  // namespace bs
