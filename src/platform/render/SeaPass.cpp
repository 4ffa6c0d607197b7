#include "platform/render/SeaPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/MathConstants.h"
#include "platform/render/SeaSurface.h"

namespace bs {

namespace {

// The swell is shared by both stages: the vertices rise with it, the pixels take its slope.
// Each wave's numbers come worked out from the sea's settings (see waves()).
const char* kWaves = R"(
uniform vec3 uWaves[3];  // wave number (radians a unit), angular speed (radians a second), height
uniform float uTime;
const vec2 kDirections[3] = vec2[3](vec2(0.8, 0.6), vec2(-0.45, 0.89), vec2(0.97, -0.24));
float swell(vec2 p) {
  float h = 0.0;
  for (int i = 0; i < 3; ++i) h += uWaves[i].z * sin(uWaves[i].x * dot(kDirections[i], p) - uWaves[i].y * uTime);
  return h;
}
// cos(x) to about 3e-5: folded onto [0, pi/2], where a short even polynomial suffices.
float cosine(float x) {
  float a = abs(fract(x * 0.15915494 + 0.5) - 0.5) * 6.2831853;  // |x| folded into [0, pi]
  float b = 1.5707963 - abs(1.5707963 - a);                      // [0, pi/2], mirrored past it
  float b2 = b * b;
  float c = 1.0 + b2 * (-0.5 + b2 * (0.041666668 + b2 * (-0.0013888889 + b2 * 0.0000248016)));
  return a > 1.5707963 ? -c : c;
}
vec2 swellSlope(vec2 p) {
  vec2 slope = vec2(0.0);
  for (int i = 0; i < 3; ++i) {
    vec3 wave = uWaves[i];
    slope += wave.z * wave.x * cosine(wave.x * dot(kDirections[i], p) - wave.y * uTime) * kDirections[i];
  }
  return slope;
}
)";

// The haze changes slowly across the sea, so it is worked out at the vertices and the
// pixels take it as they come; the pixels are what llvmpipe pays for.
const char* kVertexMain = R"(
layout(location = 0) in vec2 aGrid;
uniform vec3 uCenter;
uniform float uSize;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform float uFogDensity;
out vec3 vWorld;
out vec2 vShoreUv;
out float vFog;
void main() {
  vec2 p = uCenter.xz + (aGrid - 0.5) * uSize;
  float h = swell(p);
  vWorld = vec3(p.x, uCenter.y + h, p.y);
  vShoreUv = aGrid;
  float d = length(vWorld - uCamera) * uFogDensity;
  vFog = 1.0 - exp(-d * d);
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// llvmpipe runs every pixel through the whole shader, branches and all, so the savings
// are in the arithmetic: powers by squaring, the swell's slopes from a short polynomial,
// a parabola for the small ripples. The same sea for a good deal less work a pixel.
const char* kFragmentMain = R"(
in vec3 vWorld;
in vec2 vShoreUv;
in float vFog;
uniform sampler2D uShore;
uniform float uHasShore;
uniform vec4 uDeep;
uniform vec4 uShallow;
uniform float uFoamWidth;
uniform float uShallowWidth;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uFogColor;
uniform vec3 uZenith;
uniform vec3 uCamera;
uniform vec3 uTowardMoon;
uniform vec3 uMoonColor;
uniform vec4 uLamps[8];  // position, range
uniform vec3 uLampColors[8];
uniform int uLampCount;
out vec4 outColor;
// A lantern's pool of light on the water round it.
vec3 lampPools(vec3 p) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    float reach = clamp(1.0 - length(uLamps[i].xyz - p) / uLamps[i].w, 0.0, 1.0);
    sum += uLampColors[i] * reach * reach;
  }
  return sum;
}
// cos(x) to within 6 percent: a parabola through each half wave, for the small ripples.
float ripple(float x) {
  float v = fract(x * 0.15915494 + 0.25) - 0.5;
  return -8.0 * v * (1.0 - 2.0 * abs(v));
}
void main() {
  float fog = vFog;
  // Lost in the haze: nothing below would show.
  if (fog > 0.995) {
    outColor = vec4(uFogColor, 1.0);
    return;
  }
  vec2 slope = swellSlope(vWorld.xz);
  // Small ripples on top of the swell, across the axes so they do not line up.
  vec2 q = vWorld.xz;
  float r1 = dot(q, vec2(0.83, 0.55)) * 1.3 + uTime * 1.9;
  float r2 = dot(q, vec2(-0.38, 0.92)) * 1.7 - uTime * 2.3;
  float r3 = dot(q, vec2(0.21, -0.98)) * 2.3 + uTime * 2.9;
  slope += 0.035 * (ripple(r1) * vec2(0.83, 0.55) + ripple(r2) * vec2(-0.38, 0.92) + 0.7 * ripple(r3) * vec2(0.21, -0.98));
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
  float shore = uHasShore > 0.5 ? texture(uShore, vShoreUv).r : 100000.0;
  float deep = smoothstep(0.0, max(uShallowWidth, 0.1), shore);  // shore < 0 over shoals: shallow
  vec3 water = mix(uShallow.rgb, uDeep.rgb, deep);
  vec3 toCamera = normalize(uCamera - vWorld);
  float facing = max(dot(n, toCamera), 0.0);
  float away = (1.0 - facing) * (1.0 - facing);
  float fresnel = 0.04 + 0.5 * away * away;
  float diffuse = max(dot(n, uTowardSun), 0.0);
  float moonDiffuse = max(dot(n, uTowardMoon), 0.0);
  vec3 color = water * (uSkyAmbient * 1.1 + uSunColor * (0.35 + 0.45 * diffuse) +
                        uMoonColor * (0.3 + 0.4 * moonDiffuse) + lampPools(vWorld) * 0.8);
  vec3 sky = mix(uFogColor, uZenith, 0.5);
  color = mix(color, sky, fresnel);
  vec3 halfway = normalize(uTowardSun + toCamera);
  float glint = max(dot(n, halfway), 0.0);  // to the 160th: 128 + 32
  float g2 = glint * glint;
  float g4 = g2 * g2;
  float g8 = g4 * g4;
  float g32 = g8 * g8 * g8 * g8;
  float g128 = g32 * g32 * g32 * g32;
  color += uSunColor * (g128 * g32) * 0.7;
  // The moon's path of glitter on the swell: to the 60th, 32 + 16 + 8 + 4.
  float shine = max(dot(n, normalize(uTowardMoon + toCamera)), 0.0);
  float s2 = shine * shine;
  float s4 = s2 * s2;
  float s8 = s4 * s4;
  float s16 = s8 * s8;
  color += uMoonColor * (s16 * s16 * s16 * s8 * s4) * 0.9;
  // Foam: bands that run toward the shore line and break up along it, on both sides of it.
  float width = max(uFoamWidth, 0.01);
  float band = shore >= 0.0 ? 1.0 - smoothstep(0.0, width, shore) : 1.0 - smoothstep(0.0, width * 0.45, -shore);
  // sin(x) is cosine(x - pi/2).
  float bend = cosine(q.x * 0.31 - 1.5707963) * 1.7 + cosine(q.y * 0.27 - 1.5707963) * 1.7;
  float breaking = 0.5 + 0.5 * cosine(shore * 2.3 - uTime * 1.6 + bend - 1.5707963);
  float foam = smoothstep(0.35, 0.75, band * mix(0.6, 1.15, breaking));
  vec3 foamColor = vec3(0.95, 0.97, 1.0) * (uSkyAmbient * 1.2 + uSunColor * 0.7);
  color = mix(color, foamColor, foam);
  // Clear enough over the shallows to show the ground beneath.
  float alpha = max(mix(0.45, 1.0, smoothstep(-1.0, max(uShallowWidth, 0.1) * 0.5, shore)), foam);
  outColor = vec4(mix(color, uFogColor, fog), mix(alpha, 1.0, fog));
}
)";

}  // namespace

SeaPass::~SeaPass() {
  if (!gl_) return;
  if (vertexArray_) gl_->deleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) gl_->deleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) gl_->deleteBuffers(1, &indexBuffer_);
  if (shoreTexture_) gl_->deleteTextures(1, &shoreTexture_);
}

std::string SeaPass::init(const GlFunctions& gl) {
  gl_ = &gl;
  std::string header = "#version 330 core\n";
  std::string vertex = header + kWaves + kVertexMain;
  std::string fragment = header + kWaves + kFragmentMain;
  std::string error = program_.build(gl, "sea", vertex.c_str(), fragment.c_str());
  if (!error.empty()) return error;
  gl.genTextures(1, &shoreTexture_);
  gl.genVertexArrays(1, &vertexArray_);
  gl.genBuffers(1, &vertexBuffer_);
  gl.genBuffers(1, &indexBuffer_);
  return "";
}

std::array<Vector3, 3> SeaPass::waves(const SeaSurface& sea) {
  // The long swell and two shorter ones across it, as fractions of its length and height.
  constexpr float kLengths[3] = {1.0f, 0.61f, 0.37f};
  constexpr float kHeights[3] = {0.5f, 0.3f, 0.2f};
  constexpr float kGravity = 9.81f;  // units a second squared: deep-water waves run at sqrt(g k)
  float height = std::clamp(std::isfinite(sea.waveHeight) ? sea.waveHeight : 0.0f, 0.0f, 5.0f);
  float length = std::clamp(std::isfinite(sea.waveLength) ? sea.waveLength : 28.0f, 2.0f, 500.0f);
  std::array<Vector3, 3> result;
  for (std::size_t i = 0; i < result.size(); ++i) {
    float number = kTwoPi / std::max(length * kLengths[i], 0.5f);
    result[i] = {number, std::sqrt(kGravity * number), height * kHeights[i]};
  }
  return result;
}

int SeaPass::gridCells(float size) {
  if (!std::isfinite(size)) return 16;
  // The swell is a fraction of a unit high, so cells of 8 units lose nothing to see while
  // the normals, worked out per pixel, carry the waves; a finer grid costs llvmpipe dearly.
  // Clamped before the conversion: a float past int's range does not convert.
  return static_cast<int>(std::clamp(size / 8.0f, 16.0f, 160.0f));
}

void SeaPass::buildGrid(int cells) {
  const GlFunctions& gl = *gl_;
  std::vector<float> corners;
  corners.reserve(static_cast<std::size_t>(cells + 1) * (cells + 1) * 2);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      corners.push_back(static_cast<float>(x) / cells);
      corners.push_back(static_cast<float>(z) / cells);
    }
  }
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(cells) * cells * 6);
  auto at = [cells](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Clockwise seen from above, the front side in this left-handed world.
      indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    }
  }
  gl.bindVertexArray(vertexArray_);
  gl.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
  gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                indices.data(), GL_STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  gl.bindVertexArray(0);
  indexCount_ = static_cast<int>(indices.size());
  cells_ = cells;
}

void SeaPass::setShore(const ShoreDistanceField& field) {
  const GlFunctions& gl = *gl_;
  hasShore_ = field.hasShore();
  gl.bindTexture(GL_TEXTURE_2D, shoreTexture_);
  gl.pixelStorei(GL_UNPACK_ALIGNMENT, 4);
  int n = field.resolution();
  gl.texImage2D(GL_TEXTURE_2D, 0, GL_R32F, n, n, 0, GL_RED, GL_FLOAT, field.distances().data());
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.bindTexture(GL_TEXTURE_2D, 0);
}

void SeaPass::draw(const FrameContext& frame, const SeaSurface& sea, Vector3 center) {
  const GlFunctions& gl = *gl_;
  float size = std::clamp(std::isfinite(sea.size) ? sea.size : 100.0f, 10.0f, 20000.0f);
  int cells = gridCells(size);
  if (cells != cells_) buildGrid(cells);
  gl.enable(GL_BLEND);
  gl.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  frame.applyTo(program_);
  program_.set("uCenter", center);
  program_.set("uSize", size);
  std::array<Vector3, 3> swell = waves(sea);
  program_.set("uWaves[0]", swell[0]);
  program_.set("uWaves[1]", swell[1]);
  program_.set("uWaves[2]", swell[2]);
  program_.set("uDeep", sea.deepColor);
  program_.set("uShallow", sea.shallowColor);
  program_.set("uFoamWidth", std::clamp(sea.foamWidth, 0.0f, 50.0f));
  program_.set("uShallowWidth", std::clamp(sea.shallowWidth, 0.1f, 200.0f));
  program_.set("uHasShore", hasShore_ ? 1.0f : 0.0f);
  program_.set("uShore", 0);
  gl.activeTexture(GL_TEXTURE0);
  gl.bindTexture(GL_TEXTURE_2D, shoreTexture_);
  gl.bindVertexArray(vertexArray_);
  gl.drawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  gl.bindVertexArray(0);
  gl.bindTexture(GL_TEXTURE_2D, 0);
  gl.disable(GL_BLEND);
}

}  // namespace bs
