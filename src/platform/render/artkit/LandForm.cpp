/*
 * Supplies the stock land shapes and works out the ground's height from them. height() takes the
 * outline's reach, which is 1 at the waterline and larger out at sea, and adds waves and hills to
 * the profile from base(). Sites are flattened last, so no hill tilts them. A shoal leaves early
 * with its own formula.
 */
#include "platform/render/artkit/LandForm.h"

#include <algorithm>
#include <cmath>

namespace bs {

namespace {

// The edges may run downward, as base() and height() pass them, so that the result rises as x
// falls; they must differ.
float smoothstep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float square(float v) { return v * v; }

constexpr float kPlateau = 1.1f;      // units the grass rises above the beach's top
constexpr float kBeachTop = 0.7f;     // units above the sea where the beach meets the grass
constexpr float kSiteFalloff = 4.0f;  // units from a flat site back to the natural slope

}  // namespace

LandForm LandForm::homeIsland() {
  LandForm form;
  form.outline.halfSize = {50.0f, 36.5f};
  form.outline.wobble = {{3, 0.07f, 0.8f}, {5, 0.05f, 2.3f}, {8, 0.03f, 0.5f}};
  form.hills = {{-2, 23, 13, 7}, {-37, 14, 9, 6}, {30, 21, 8, 6}, {-12, -26, 7, 6}, {18, -26, 5, 5}};
  // In the island's building order.
  form.sites = {{-14, 14, 7.5f},  {-30, 2, 7.5f},  {0, 2, 7.5f},   {-16, -12, 7.5f}, {14, 14, 7.0f},
                {-33, -17, 7.5f}, {16, -10, 6.5f}, {33, -3, 8.0f}, {2, -30, 7.5f},   {42, 15, 5.0f}};
  return form;
}

LandForm LandForm::shoal() {
  LandForm form;
  form.kind = Kind::Shoal;
  form.outline.halfSize = {14.0f, 4.6f};
  form.outline.wobble = {{2, 0.1f, 0.6f}, {5, 0.06f, 1.9f}};
  form.trees = 0;
  form.boulders = 2;
  return form;
}

LandForm LandForm::rock() {
  LandForm form;
  form.kind = Kind::Rock;
  form.outline.halfSize = {3.5f, 3.2f};
  form.trees = 0;
  form.boulders = 3;
  return form;
}

// With beach 0.12, reach 1.1 gives -1.6, 0.94 gives 0.35, and 0.7 or less the full 1.8. Beach and
// grass both give 0.7 at reach 0.88, so they join without a step.
float LandForm::base(float x, float z) const {
  float d = outline.reach(x, z);
  if (d > 1.0f) return std::max(-3.0f, -(d - 1.0f) * 16.0f);
  float beachStart = 1.0f - beach;
  if (d > beachStart) return (1.0f - d) / beach * kBeachTop;
  return kBeachTop + kPlateau * smoothstep(beachStart, 1.0f - 2.5f * beach, d);
}

float LandForm::height(float x, float z) const {
  float d = outline.reach(x, z);
  if (kind == Kind::Shoal) return std::max(-2.2f, 0.28f - 1.9f * d * d + 0.12f * std::sin(0.9f * x));
  // At the default beach this is 0 from reach 0.90 outward and 1 from 0.72 inward, so waves and
  // hills cannot shift the waterline.
  float inland = smoothstep(1.0f - beach * (0.10f / 0.12f), 1.0f - beach * (0.28f / 0.12f), d);
  float h = base(x, z) + inland * 0.35f * (std::sin(0.21f * x + 1.3f) * std::sin(0.17f * z + 0.4f));
  for (const Hill& hill : hills) {
    float r2 = square(x - hill.x) + square(z - hill.z);
    h += inland * hill.height * std::exp(-r2 / (2 * hill.spread * hill.spread));
  }
  for (const Site& s : sites) {
    float r = std::sqrt(square(x - s.x) + square(z - s.z));
    float flat = 1.0f - smoothstep(s.radius, s.radius + kSiteFalloff, r);
    // Blends toward the bare ground at the site's centre: radius 7.5 is level out to 7.5 units and
    // untouched from 11.5. Where sites overlap, the later one is applied over the earlier.
    h += (base(s.x, s.z) - h) * flat;
  }
  return h;
}

bool LandForm::onSite(float x, float z, float margin) const {
  for (const Site& s : sites) {
    if (square(x - s.x) + square(z - s.z) < square(s.radius + margin)) return true;
  }
  return false;
}

}  // namespace bs
