#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "platform/render/SkyLighting.h"
#include "platform/render/ViewProjection.h"

namespace bs {

class ShaderProgram;

// What every pass of a drawn frame shares: the view, the light of the hour, the lanterns
// lit nearest the view and the clock.
struct FrameContext {
  ViewProjection view;
  SkyLighting light;
  float seconds = 0.0f;    // real time since start, for waves and flicker
  Vector2 drawableSize;    // pixels

  struct Lamp {
    Vector3 position;
    Color color;         // colour times intensity, already dimmed by the hour
    float range = 1.0f;  // units; nothing beyond it is lit
  };
  static constexpr int kLamps = 8;  // the shaders' lantern slots
  std::array<Lamp, kLamps> lamps{};
  int lampCount = 0;

  // Sets the view, light and fog uniforms that the passes' shaders share by name.
  void applyTo(ShaderProgram& program) const;
};

}  // namespace bs
