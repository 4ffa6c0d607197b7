/*
 * Draws a list of models with one shader program. Frame-wide values are set once per draw call,
 * then each item sets its own matrices, tint and emission and draws its indexed triangles. The
 * pass turns on blending itself for translucent items and puts that state back, but leaves depth
 * testing and face culling as it finds them.
 */
#include "platform/render/MeshPass.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace bs {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Light is summed from ambient, sun, moon and lamps, then fogged. A lamp of range 20 at distance
// 10 has reach 0.5, so it gives 0.25 of its colour to a face turned towards it and 0.35 of that to
// one turned away. Emission 1 skips the lighting but not the fog.
const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uTint;
uniform float uEmission;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCamera;
uniform vec3 uTowardMoon;
uniform vec3 uMoonColor;
uniform vec4 uLamps[8];  // position, range
uniform vec3 uLampColors[8];
uniform int uLampCount;
out vec4 outColor;
// Lanterns light what is near them, faces turned away a little too: a sail is thin.
vec3 lampLight(vec3 p, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 d = uLamps[i].xyz - p;
    float dist = length(d);
    float reach = clamp(1.0 - dist / uLamps[i].w, 0.0, 1.0);
    float facing = 0.35 + 0.65 * max(dot(n, d / max(dist, 1e-3)), 0.0);
    sum += uLampColors[i] * reach * reach * facing;
  }
  return sum;
}
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 base = vColor.rgb * uTint.rgb;
  float sun = max(dot(n, uTowardSun), 0.0);
  // Moonlight wraps a little round the shapes, so hulls keep an outline from every side.
  float moon = clamp(dot(n, uTowardMoon) * 0.7 + 0.3, 0.0, 1.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 lit = ambient + uSunColor * sun + uMoonColor * moon + lampLight(vWorld, n);
  vec3 color = mix(base * lit, base, uEmission);
  float d = length(vWorld - uCamera) * uFogDensity;
  float fog = 1.0 - exp(-d * d);
  outColor = vec4(mix(color, uFogColor, fog), vColor.a * uTint.a);
}
)";

}  // namespace

std::string MeshPass::init(const GlFunctions& gl) {
  gl_ = &gl;
  return program_.build(gl, "mesh", kVertex, kFragment);
}

void MeshPass::draw(const FrameContext& frame, std::span<const Item> items, bool translucent) {
  if (items.empty()) return;
  const GlFunctions& gl = *gl_;
  if (translucent) {
    gl.enable(GL_BLEND);
    gl.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes a translucent surface does not hide others drawn after it.
    gl.depthMask(GL_FALSE);
  }
  program_.use();
  frame.applyTo(program_);
  for (const Item& item : items) {
    program_.set("uModel", item.model);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling; the
    // shader normalizes their length.
    program_.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
    program_.set("uTint", item.tint);
    program_.set("uEmission", item.emission);
    gl.bindVertexArray(item.mesh->vertexArray);
    gl.drawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  gl.bindVertexArray(0);
  if (translucent) {
    // Depth writes must come back on, as glClear obeys the mask too.
    gl.depthMask(GL_TRUE);
    gl.disable(GL_BLEND);
  }
}

}  // namespace bs
