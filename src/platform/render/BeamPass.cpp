/*
 * Draws every beam from one shared unit cone, stretched and coloured per item by uniforms. init
 * builds the shader and the cone and must succeed before anything is drawn; draw then sets up
 * additive blending, issues one call per item and sets the state back to fixed values. The
 * GlFunctions passed to init is kept by pointer, so it must outlive the pass, destructor included.
 */
#include "platform/render/BeamPass.h"

#include <cmath>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/core/MathConstants.h"

namespace bs {

namespace {

// On the unit cone z runs from 0 at the apex to 1 at the base, so it doubles as the distance along
// the beam. The surface is x*x + y*y = z*z, whose gradient gives the normal (x, y, -z).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out float vAlong;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vAlong = aPosition.z;
  vNormal = uNormalMatrix * vec3(aPosition.xy, -aPosition.z);
  gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(#version 330 core
in float vAlong;
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform float uIntensity;
uniform float uNight;
uniform vec3 uCamera;
out vec4 outColor;
void main() {
  vec3 toCamera = normalize(uCamera - vWorld);
  float edge = abs(dot(normalize(vNormal), toCamera));
  float fade = pow(1.0 - clamp(vAlong, 0.0, 1.0), 1.6);
  float strength = uIntensity * mix(0.3, 1.0, uNight) * 0.45;
  outColor = vec4(uColor.rgb, uColor.a * strength * fade * edge * edge);
}
)";

}  // namespace

BeamPass::~BeamPass() {
  // Without init there is no GL to call and nothing to free.
  if (!gl_) return;
  if (vertexArray_) gl_->deleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) gl_->deleteBuffers(1, &vertexBuffer_);
}

std::string BeamPass::init(const GlFunctions& gl) {
  gl_ = &gl;
  std::string error = program_.build(gl, "beam", kVertex, kFragment);
  if (!error.empty()) return error;
  std::vector<float> corners;
  for (int i = 0; i < kSides; ++i) {
    float a0 = kTwoPi * static_cast<float>(i) / kSides;
    float a1 = kTwoPi * static_cast<float>(i + 1) / kSides;
    // One triangle per side, from the apex to two neighbouring rim points; the base stays open. 32
    // sides give 96 vertices.
    corners.insert(corners.end(), {0.0f, 0.0f, 0.0f, std::cos(a0), std::sin(a0), 1.0f, std::cos(a1), std::sin(a1), 1.0f});
  }
  vertexCount_ = static_cast<int>(corners.size() / 3);
  gl.genVertexArrays(1, &vertexArray_);
  gl.genBuffers(1, &vertexBuffer_);
  gl.bindVertexArray(vertexArray_);
  gl.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  gl.bindVertexArray(0);
  return "";
}

void BeamPass::draw(const FrameContext& frame, std::span<const Item> items) {
  if (items.empty()) return;
  const GlFunctions& gl = *gl_;
  gl.enable(GL_BLEND);
  // Adding light to what is behind makes the order of the beams irrelevant. Depth writes are off
  // so that a beam does not hide what is drawn after it, and culling is off so that both walls
  // show.
  gl.blendFunc(GL_SRC_ALPHA, GL_ONE);
  gl.depthMask(GL_FALSE);
  gl.disable(GL_CULL_FACE);
  program_.use();
  frame.applyTo(program_);
  gl.bindVertexArray(vertexArray_);
  for (const Item& item : items) {
    program_.set("uModel", item.model);
    // The inverse transpose keeps normals square to the surface when the cone is scaled unevenly;
    // the model matrix must be invertible.
    program_.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
    program_.set("uColor", item.color);
    program_.set("uIntensity", item.intensity);
    gl.drawArrays(GL_TRIANGLES, 0, vertexCount_);
  }
  gl.bindVertexArray(0);
  gl.enable(GL_CULL_FACE);
  gl.depthMask(GL_TRUE);
  gl.disable(GL_BLEND);
}

}  // namespace bs
