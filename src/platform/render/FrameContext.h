#pragma once

#include "platform/core/Vector3.h"
#include "platform/render/SkyLighting.h"
#include "platform/render/ViewProjection.h"

namespace bs {

class ShaderProgram;

// What every pass of a drawn frame shares: the view, the light of the hour and the clock.
struct FrameContext {
  ViewProjection view;
  SkyLighting light;
  float seconds = 0.0f;    // real time since start, for waves and flicker
  Vector2 drawableSize;    // pixels

  // Sets the view, light and fog uniforms that the passes' shaders share by name.
  void applyTo(ShaderProgram& program) const;
};

}  // namespace bs
