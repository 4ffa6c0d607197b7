/*
 * Draws particles in one instanced call: the buffer holds one record per sprite, and the vertex
 * shader spreads each into a four-cornered strip along the camera's right and up vectors. init
 * must succeed before draw, as it builds the program and records the buffer layout. Each draw
 * replaces the buffer's contents and sets its own blending, then leaves blending off, depth writes
 * on and culling on.
 */
#include "platform/render/ParticlePass.h"

#include <cstddef>

namespace bs {

namespace {

// Corners come from the vertex number, not a buffer: 0 to 3 give (-1,-1), (1,-1), (-1,1) and
// (1,1). The factor 0.5 makes aSize the full width.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec2 corner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? -1.0 : 1.0);
  vWorld = aCenter + (uRight * corner.x + uUp * corner.y) * (aSize * 0.5);
  vCorner = corner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Pixels beyond radius 1 are dropped, which makes the square round. Glowing sprites fade to black
// in fog rather than to the fog colour, because adding the fog colour would brighten the scene
// behind them.
const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform float uGlowing;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCamera;
out vec4 outColor;
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  float soft = 1.0 - smoothstep(0.3, 1.0, r);
  vec3 color = uGlowing > 0.5 ? vColor.rgb : vColor.rgb * (uSkyAmbient * 1.2 + uSunColor * 0.6);
  float d = length(vWorld - uCamera) * uFogDensity;
  float fog = 1.0 - exp(-d * d);
  color = uGlowing > 0.5 ? color * (1.0 - fog) : mix(color, uFogColor, fog);
  outColor = vec4(color, vColor.a * soft);
}
)";

}  // namespace

ParticlePass::~ParticlePass() {
  // gl_ is null when init never ran, and then there is nothing to delete.
  if (!gl_) return;
  if (vertexArray_) gl_->deleteVertexArrays(1, &vertexArray_);
  if (instanceBuffer_) gl_->deleteBuffers(1, &instanceBuffer_);
}

std::string ParticlePass::init(const GlFunctions& gl) {
  gl_ = &gl;
  std::string error = program_.build(gl, "particles", kVertex, kFragment);
  if (!error.empty()) return error;
  gl.genVertexArrays(1, &vertexArray_);
  gl.genBuffers(1, &instanceBuffer_);
  gl.bindVertexArray(vertexArray_);
  gl.bindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  using Sprite = ParticleSimulation::Sprite;
  static_assert(sizeof(Sprite) == 8 * sizeof(float), "sprites are uploaded as they are");
  auto stride = static_cast<GLsizei>(sizeof(Sprite));
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Sprite, position)));
  // A divisor of 1 moves the attribute on once per sprite, so all four corners read the same
  // record.
  gl.vertexAttribDivisor(0, 1);
  gl.enableVertexAttribArray(1);
  gl.vertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Sprite, size)));
  gl.vertexAttribDivisor(1, 1);
  gl.enableVertexAttribArray(2);
  gl.vertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Sprite, color)));
  gl.vertexAttribDivisor(2, 1);
  gl.bindVertexArray(0);
  return "";
}

void ParticlePass::draw(const FrameContext& frame, std::span<const ParticleSimulation::Sprite> sprites,
                        bool glowing) {
  if (sprites.empty()) return;
  const GlFunctions& gl = *gl_;
  gl.bindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Giving the buffer new storage each time lets the driver keep the old data for a draw still in
  // progress.
  gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size_bytes()), sprites.data(), GL_STREAM_DRAW);
  gl.enable(GL_BLEND);
  if (glowing) {
    // Adding gives the same sum in any order, so glowing sprites need no sorting.
    gl.blendFunc(GL_SRC_ALPHA, GL_ONE);
  } else {
    gl.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  gl.depthMask(GL_FALSE);
  gl.disable(GL_CULL_FACE);
  program_.use();
  frame.applyTo(program_);
  program_.set("uRight", frame.view.right);
  program_.set("uUp", frame.view.up);
  program_.set("uGlowing", glowing ? 1.0f : 0.0f);
  gl.bindVertexArray(vertexArray_);
  gl.drawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
  gl.bindVertexArray(0);
  gl.enable(GL_CULL_FACE);
  gl.depthMask(GL_TRUE);
  gl.disable(GL_BLEND);
}

}  // namespace bs
