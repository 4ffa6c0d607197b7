#pragma once

#include <string>

#include "platform/render/FrameContext.h"
#include "platform/render/ShaderProgram.h"

namespace bs {

// Fills what no model or sea covers with the sky of the hour: zenith to horizon, the sun's
// disc and glow, and stars at night. Drawn at the far plane after the opaque models, so
// only uncovered pixels pay for it.
class SkyPass {
 public:
  SkyPass() = default;
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();

  std::string init(const GlFunctions& gl);
  void draw(const FrameContext& frame);

 private:
  const GlFunctions* gl_ = nullptr;
  ShaderProgram program_;
  unsigned vertexArray_ = 0;
};

}  // namespace bs
