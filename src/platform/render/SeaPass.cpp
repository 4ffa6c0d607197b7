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
uniform vec2 uOrigin;   // the grid's middle, under the camera
uniform float uReach;   // from the middle to the grid's edge, world units
uniform float uLinear;  // the linear share of the spread: the rest grows with the cube
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform float uFogDensity;
uniform vec3 uTowardSun;
uniform vec3 uTowardMoon;
out vec3 vWorld;
out vec2 vShoreUv;
out float vFog;
out vec3 vSunHalf;   // halfway between the sun and the camera, for the glint
out vec3 vMoonHalf;  // and for the moon's glitter
void main() {
  vec2 t = aGrid * 2.0 - 1.0;
  vec2 spread = uReach * (uLinear * t + (1.0 - uLinear) * t * t * t);
  vec2 low = uCenter.xz - vec2(0.5 * uSize);
  vec2 p = clamp(uOrigin + spread, low, low + vec2(uSize));  // cells past the sea's edge fold onto it
  float h = swell(p);
  vWorld = vec3(p.x, uCenter.y + h, p.y);
  vShoreUv = (p - low) / uSize;
  float d = length(vWorld - uCamera) * uFogDensity;
  vFog = 1.0 - exp(-d * d);
  vec3 toCamera = normalize(uCamera - vWorld);
  vSunHalf = normalize(uTowardSun + toCamera);
  vMoonHalf = normalize(uTowardMoon + toCamera);
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// llvmpipe pays for every pixel's arithmetic: powers by squaring, the swell's slopes from a
// short polynomial, a parabola for the small ripples. A branch saves work only where whole
// blocks of pixels take it alike (no foam far from the shore, no glint off its highlight).
const char* kFragmentMain = R"(
in vec3 vWorld;
in vec2 vShoreUv;
in float vFog;
in vec3 vSunHalf;
in vec3 vMoonHalf;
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
#if NIGHT_LIGHTS
  for (int i = 0; i < uLampCount; ++i) {
    // Most of the sea lies beyond every lantern's range: a squared distance tells, no root.
    vec3 d = uLamps[i].xyz - p;
    float far2 = dot(d, d);
    if (far2 < uLamps[i].w * uLamps[i].w) {
      float reach = 1.0 - sqrt(far2) / uLamps[i].w;
      sum += uLampColors[i] * reach * reach;
    }
  }
#endif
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
#if SUN_GLINT
  // The halfway vectors change little across a cell, so they come from the vertices. Below
  // 0.95 (the sun's) and 0.85 (the moon's) the powers are under a 255th: nothing to add.
  float glint = dot(n, vSunHalf);  // to the 160th: 128 + 32
  if (glint > 0.95) {
    float g2 = glint * glint;
    float g4 = g2 * g2;
    float g8 = g4 * g4;
    float g32 = g8 * g8 * g8 * g8;
    float g128 = g32 * g32 * g32 * g32;
    color += uSunColor * (g128 * g32) * 0.7;
  }
#endif
#if NIGHT_LIGHTS
  // The moon's path of glitter on the swell: to the 60th, 32 + 16 + 8 + 4.
  float shine = dot(n, vMoonHalf);
  if (shine > 0.85) {
    float s2 = shine * shine;
    float s4 = s2 * s2;
    float s8 = s4 * s4;
    float s16 = s8 * s8;
    color += uMoonColor * (s16 * s16 * s16 * s8 * s4) * 0.9;
  }
#endif
  // Foam: bands that run toward the shore line and break up along it, on both sides of it.
  float width = max(uFoamWidth, 0.01);
  float band = shore >= 0.0 ? 1.0 - smoothstep(0.0, width, shore) : 1.0 - smoothstep(0.0, width * 0.45, -shore);
  // At most 1.15 times the band breaks, so below 0.35 / 1.15 of it there is no foam to work out.
  float foam = 0.0;
  if (band > 0.304) {
    // sin(x) is cosine(x - pi/2).
    float bend = cosine(q.x * 0.31 - 1.5707963) * 1.7 + cosine(q.y * 0.27 - 1.5707963) * 1.7;
    float breaking = 0.5 + 0.5 * cosine(shore * 2.3 - uTime * 1.6 + bend - 1.5707963);
    foam = smoothstep(0.35, 0.75, band * mix(0.6, 1.15, breaking));
  }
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
  for (std::size_t variant = 0; variant < programs_.size(); ++variant) {
    std::string defines = std::string("#define SUN_GLINT ") + ((variant & kSunGlint) ? "1" : "0") +
                          "\n#define NIGHT_LIGHTS " + ((variant & kNightLights) ? "1" : "0") + "\n";
    std::string fragment = header + defines + kWaves + kFragmentMain;
    std::string error = programs_[variant].build(gl, "sea", vertex.c_str(), fragment.c_str());
    if (!error.empty()) return error;
  }
  gl.genTextures(1, &shoreTexture_);
  gl.genVertexArrays(1, &vertexArray_);
  gl.genBuffers(1, &vertexBuffer_);
  gl.genBuffers(1, &indexBuffer_);
  buildGrid(kGridCells);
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

// A fixed grid centred under the camera, fine there and coarse far out, where the haze
// hides the swell anyway: llvmpipe pays for every vertex and triangle, and a uniform grid
// over the whole sea spent most of them on water a few pixels across near the horizon.
SeaPass::GridSpread SeaPass::gridSpread(float size) {
  if (!std::isfinite(size)) size = 100.0f;
  size = std::clamp(size, 10.0f, 20000.0f);
  GridSpread spread;
  spread.reach = size;  // from anywhere on the sea the grid still covers all of it
  // The cells under the camera about kNearCell units; for small seas the grid is linear.
  float halfCells = static_cast<float>(kGridCells) / 2.0f;
  spread.linear = std::clamp(kNearCell * halfCells / spread.reach, 0.001f, 1.0f);
  spread.nearCell = spread.reach * spread.linear / halfCells;
  return spread;
}

float SeaPass::GridSpread::offset(float t) const { return reach * (linear * t + (1.0f - linear) * t * t * t); }

// Snapped to the cells under the camera, so the near grid does not slide over the swell as
// the camera moves.
Vector3 SeaPass::gridOrigin(Vector3 camera, float nearCell) {
  if (!(nearCell > 0.0f) || !std::isfinite(camera.x) || !std::isfinite(camera.z)) return {0.0f, 0.0f, 0.0f};
  return {std::round(camera.x / nearCell) * nearCell, 0.0f, std::round(camera.z / nearCell) * nearCell};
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
  GridSpread spread = gridSpread(size);
  Vector3 origin = gridOrigin(frame.view.position, spread.nearCell);
  gl.enable(GL_BLEND);
  gl.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Light that is off this hour is left out of the shader, not multiplied by zero in it:
  // the glint and the moon's glitter are most of a pixel's work.
  auto lit = [](Color c) { return c.r > 0.0f || c.g > 0.0f || c.b > 0.0f; };
  std::size_t variant = (lit(frame.light.sun) ? kSunGlint : 0) |
                        (lit(frame.light.moon) || frame.lampCount > 0 ? kNightLights : 0);
  ShaderProgram& program = programs_[variant];
  program.use();
  frame.applyTo(program);
  program.set("uCenter", center);
  program.set("uSize", size);
  program.set("uOrigin", Vector2{origin.x, origin.z});
  program.set("uReach", spread.reach);
  program.set("uLinear", spread.linear);
  std::array<Vector3, 3> swell = waves(sea);
  program.set("uWaves[0]", swell[0]);
  program.set("uWaves[1]", swell[1]);
  program.set("uWaves[2]", swell[2]);
  program.set("uDeep", sea.deepColor);
  program.set("uShallow", sea.shallowColor);
  program.set("uFoamWidth", std::clamp(sea.foamWidth, 0.0f, 50.0f));
  program.set("uShallowWidth", std::clamp(sea.shallowWidth, 0.1f, 200.0f));
  program.set("uHasShore", hasShore_ ? 1.0f : 0.0f);
  program.set("uShore", 0);
  gl.activeTexture(GL_TEXTURE0);
  gl.bindTexture(GL_TEXTURE_2D, shoreTexture_);
  gl.bindVertexArray(vertexArray_);
  gl.drawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  gl.bindVertexArray(0);
  gl.bindTexture(GL_TEXTURE_2D, 0);
  gl.disable(GL_BLEND);
}

}  // namespace bs
