/*
 * Copies the frame's shared view, light, clock and lamps into a shader's uniforms, so each pass
 * only has to set its own. BeamPass calls it right after making its program current.
 */
#include "platform/render/FrameContext.h"

#include <string>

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
  program.set("uTowardMoon", light.towardMoon);
  program.set("uMoonColor", rgb(light.moon));
  program.set("uLampCount", lampCount);
  // lampCount must not exceed kLamps, the size of the array. Slots past the count are not written.
  for (int i = 0; i < lampCount; ++i) {
    const Lamp& lamp = lamps[static_cast<std::size_t>(i)];
    std::string index = "[" + std::to_string(i) + "]";
    // Color serves here as a plain group of four numbers: the position, with the range in the last
    // one.
    program.set(("uLamps" + index).c_str(), Color{lamp.position.x, lamp.position.y, lamp.position.z, lamp.range});
    program.set(("uLampColors" + index).c_str(), rgb(lamp.color));
  }
}

}  // namespace bs
