/*
 * Simulates the particles of each emitter on the CPU and turns them into sprites. In a frame,
 * update runs for the emitters in use, finishFrame then ages those that were not updated, and
 * collect fills the two lists to draw. State is kept per emitter address and checked against a
 * handle, and the visited flag carries the news from update to finishFrame. Emitter settings are
 * clamped where they are used, so odd values cannot stall or flood the simulation.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/MathConstants.h"

namespace bs {

namespace {

using Kind = ParticleEmitter::Kind;

// Indexed by the value of Kind, so the rows must keep the order of that enum.
const std::array<ParticleSimulation::Behaviour, 6> kBehaviours = {{
    // smoke: rises slowly, spreads and thins out
    {0.8f, 0.7f, 2.2f, {0.26f, 0.25f, 0.24f, 0.85f}, {0.58f, 0.58f, 0.60f, 0.0f}, false, false, false},
    // fire: rises fast, shrinks, yellow to deep red
    {2.5f, 1.2f, -0.6f, {1.00f, 0.86f, 0.40f, 1.0f}, {0.85f, 0.18f, 0.04f, 0.0f}, true, false, false},
    // splash: thrown up, falls back
    {-9.81f, 0.2f, 0.6f, {0.88f, 0.94f, 1.00f, 0.90f}, {0.70f, 0.84f, 0.96f, 0.0f}, false, false, false},
    // muzzle flash: a quick bright puff out of the barrel
    {0.0f, 5.0f, 1.6f, {1.00f, 0.95f, 0.65f, 1.0f}, {1.00f, 0.45f, 0.10f, 0.0f}, true, true, false},
    // fireworks: sparks in every direction, falling slowly
    {-3.0f, 1.1f, -0.5f, {1.00f, 1.00f, 1.00f, 0.8f}, {1.00f, 1.00f, 1.00f, 0.0f}, true, false, true},
    // bow spray: thrown forward and up, falls back
    {-9.81f, 0.6f, 0.8f, {0.92f, 0.96f, 1.00f, 0.80f}, {0.80f, 0.90f, 1.00f, 0.0f}, false, true, false},
}};

// Burst colours of fireworks; the emitter's colour tints the one drawn.
const std::array<Color, 5> kFireworkColors = {{{1.0f, 0.35f, 0.30f}, {0.40f, 0.80f, 1.0f}, {1.0f, 0.85f, 0.30f},
                                               {0.55f, 1.0f, 0.45f}, {0.95f, 0.50f, 1.0f}}};

// NaN and both infinities give the low end; clamp alone would let NaN through.
float clampFinite(float value, float low, float high) {
  if (!std::isfinite(value)) return low;
  return std::clamp(value, low, high);
}

}  // namespace

const ParticleSimulation::Behaviour& ParticleSimulation::behaviour(Kind kind) {
  auto index = static_cast<std::size_t>(kind);
  // A value outside the enum falls back to the first row, smoke.
  return kBehaviours[index < kBehaviours.size() ? index : 0];
}

ParticleSimulation::ParticleSimulation(std::uint64_t seed) : random_(seed) {}

Vector3 ParticleSimulation::launchDirection(const Behaviour& look, Quaternion rotation, float spreadDegrees) {
  if (look.everyDirection) return random_.onUnitSphere();
  Vector3 axis = look.alongForward ? rotation * Vector3::forward() : Vector3::up();
  // Uniform over the cone's cap.
  float spread = clampFinite(spreadDegrees, 0.0f, 180.0f) * kRadiansPerDegree;
  // Drawing the cosine evenly spreads directions evenly over the cap instead of crowding the axis.
  // For a spread of 20 degrees it lies between 0.94 and 1, and the middle draw gives about 14
  // degrees.
  float cosTheta = 1.0f - random_.range(0.0f, 1.0f) * (1.0f - std::cos(spread));
  float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  float phi = random_.range(0.0f, kTwoPi);
  // The helper must not be parallel to the axis, or the cross product would vanish; an upright
  // axis therefore uses right.
  Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
  Vector3 u = Vector3::cross(helper, axis).normalized();
  Vector3 v = Vector3::cross(axis, u);
  return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleSimulation::spawn(State& state, const ParticleEmitter& emitter, Vector3 position, Quaternion rotation,
                               int count) {
  const Behaviour& look = behaviour(emitter.kind);
  float lifetime = clampFinite(emitter.lifetime, 0.05f, 30.0f);
  float size = clampFinite(emitter.size, 0.01f, 50.0f);
  float speed = clampFinite(emitter.speed, 0.0f, 200.0f);
  // Particles beyond the cap are dropped, not made up later.
  for (int i = 0; i < count && state.particles.size() < kMaxPerEmitter; ++i) {
    Particle p;
    p.position = position;
    p.velocity = launchDirection(look, rotation, emitter.spread) * (speed * random_.range(0.75f, 1.25f));
    p.lifetime = lifetime * random_.range(0.8f, 1.2f);
    p.size = size * random_.range(0.8f, 1.2f);
    p.color = emitter.color * (look.everyDirection ? state.burstColor : Color::white());
    state.particles.push_back(p);
  }
}

void ParticleSimulation::advance(State& state, float seconds) const {
  const Behaviour& look = behaviour(state.kind);
  // Exponential decay gives the same drag however the time is cut into steps: with drag 1.2, a
  // step of 0.1 s keeps about 0.887 of the speed.
  float keep = std::exp(-look.drag * seconds);
  for (Particle& p : state.particles) {
    p.age += seconds;
    p.position += p.velocity * seconds;
    p.velocity.y += look.buoyancy * seconds;
    p.velocity *= keep;
  }
  std::erase_if(state.particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSimulation::update(ParticleEmitter& emitter, Vector3 position, Quaternion rotation, bool active,
                                float seconds) {
  seconds = clampFinite(seconds, 0.0f, kMaxStep);
  State& state = states_[&emitter];
  // A different emitter at a reused address starts afresh.
  if (state.emitter.get() != &emitter) {
    state = State{};
    state.emitter = Handle<Component>(&emitter);
  }
  state.kind = emitter.kind;
  state.visited = true;
  // Old particles move before new ones are spawned, so a new one is first shown at its source with
  // age 0.
  advance(state, seconds);
  bool emitting = active && emitter.emitting;
  // The burst fires only on the change from not emitting to emitting.
  if (emitting && !state.wasEmitting) {
    const Color& pick = kFireworkColors[static_cast<std::size_t>(random_.range(0, static_cast<int>(kFireworkColors.size())))];
    state.burstColor = pick;
    spawn(state, emitter, position, rotation, std::clamp(emitter.burst, 0, 5000));
  }
  if (emitting) {
    // Fractions carry over between frames: a rate of 12 at 60 frames a second owes 0.2 a frame, so
    // one particle comes about every fifth frame.
    state.owed += clampFinite(emitter.rate, 0.0f, 2000.0f) * seconds;
    int due = static_cast<int>(state.owed);
    state.owed -= static_cast<float>(due);
    spawn(state, emitter, position, rotation, due);
  } else {
    state.owed = 0.0f;
  }
  state.wasEmitting = emitting;
}

void ParticleSimulation::finishFrame(float seconds) {
  seconds = clampFinite(seconds, 0.0f, kMaxStep);
  for (auto it = states_.begin(); it != states_.end();) {
    State& state = it->second;
    if (!state.visited) {
      advance(state, seconds);
      // An emitter that comes back after a pause bursts again.
      state.wasEmitting = false;
      // Gone for good: nothing left to draw and nothing to come back.
      if (state.particles.empty() && !state.emitter) {
        it = states_.erase(it);
        continue;
      }
    }
    state.visited = false;
    ++it;
  }
}

// Appends to both lists without clearing them, so the caller empties them between frames.
void ParticleSimulation::collect(std::vector<Sprite>& covering, std::vector<Sprite>& glowing) const {
  for (const auto& [key, state] : states_) {
    const Behaviour& look = behaviour(state.kind);
    std::vector<Sprite>& out = look.additive ? glowing : covering;
    for (const Particle& p : state.particles) {
      // The lifetime clamp in spawn keeps the divisor above zero.
      float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      Color c = Color::lerp(look.start, look.end, t) * p.color;
      // Fire has growth -0.6, so it is at 0.7 of its size halfway through life and 0.4 at the end.
      float size = std::max(0.0f, p.size * (1.0f + look.growth * t));
      out.push_back({p.position, size, c});
    }
  }
}

std::size_t ParticleSimulation::particleCount() const {
  std::size_t total = 0;
  for (const auto& entry : states_) total += entry.second.particles.size();
  return total;
}

}  // namespace bs
