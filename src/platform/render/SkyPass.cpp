/*
 * Paints the sky with one triangle that covers the whole window, its corners picked from
 * gl_VertexID, so no vertex buffer is needed. Each fragment rebuilds its view ray from the inverse
 * camera matrix and is coloured by that ray's direction. init has to run before draw, which
 * dereferences the GL pointer stored there.
 */
#include "platform/render/SkyPass.h"

#include <glm/matrix.hpp>

namespace bs {

namespace {

const char* kVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
  vNdc = corners[gl_VertexID];
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The square root brings in the zenith colour quickly: a ray with y 0.25 is already halfway there.
// The moon's disc is a hard step at cosine 0.99985, about one degree from its centre.
const char* kFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uFogColor;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform float uNight;
uniform vec3 uTowardMoon;
uniform vec3 uMoonColor;
out vec4 outColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = max(dir.y, 0.0);
  vec3 color = mix(uFogColor, uZenith, pow(up, 0.5));
  float toward = max(dot(dir, uTowardSun), 0.0);
  color += uSunColor * (pow(toward, 1200.0) * 3.0 + pow(toward, 16.0) * 0.25);
  float towardMoon = max(dot(dir, uTowardMoon), 0.0);
  color += uMoonColor * (step(0.99985, towardMoon) * 2.2 + pow(towardMoon, 24.0) * 0.18);
  if (uNight > 0.01 && dir.y > 0.02) {
    vec3 cell = floor(dir * 220.0);
    float star = step(0.9975, hash(cell));
    color += vec3(star * uNight * smoothstep(0.02, 0.25, dir.y));
  }
  outColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::~SkyPass() {
  if (gl_ && vertexArray_) gl_->deleteVertexArrays(1, &vertexArray_);
}

std::string SkyPass::init(const GlFunctions& gl) {
  gl_ = &gl;
  gl.genVertexArrays(1, &vertexArray_);
  return program_.build(gl, "sky", kVertex, kFragment);
}

void SkyPass::draw(const FrameContext& frame) {
  const GlFunctions& gl = *gl_;
  // The triangle lies at depth 1, the value a depth buffer is usually cleared to, which GL_LESS
  // would reject.
  gl.depthFunc(GL_LEQUAL);
  gl.depthMask(GL_FALSE);
  program_.use();
  frame.applyTo(program_);
  program_.set("uInverseViewProjection", glm::inverse(frame.view.viewProjection));
  gl.bindVertexArray(vertexArray_);
  gl.drawArrays(GL_TRIANGLES, 0, 3);
  gl.bindVertexArray(0);
  gl.depthMask(GL_TRUE);
  gl.depthFunc(GL_LESS);
}

}  // namespace bs
