#include "platform/render/FrameContext.h"

#include "platform/render/ShaderProgram.h"

namespace bs {

namespace {
Vector3 rgb(Color c) { return {c.r, c.g, c.b}; }
}  // namespace

void FrameContext::applyTo(ShaderProgram& program) const {
  program.set("uViewProjection", view.viewProjection);
  program.set("uCamera", view.position);
  program.set("uTowardSun", light.towardSun);
  program.set("uSunColor", rgb(light.sun));
  program.set("uSkyAmbient", rgb(light.skyAmbient));
  program.set("uGroundAmbient", rgb(light.groundAmbient));
  program.set("uFogColor", rgb(light.horizon));
  program.set("uZenith", rgb(light.zenith));
  program.set("uFogDensity", light.fogDensity);
  program.set("uNight", light.night);
  program.set("uTime", seconds);
}

}  // namespace bs
