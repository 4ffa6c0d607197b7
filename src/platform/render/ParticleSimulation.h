#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Handle.h"

namespace bs {

// The particles of every emitter, simulated on the CPU for drawing only. Emitters are
// visited once a frame; particles outlive an emitter that is hidden or removed and fade
// out on their own. Seeded, so a run with the same frames looks the same.
class ParticleSimulation {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
  };
  // What the renderer draws: one camera-facing sprite.
  struct Sprite {
    Vector3 position;
    float size;
    Color color;
  };
  // How a kind moves and looks.
  struct Behaviour {
    float buoyancy;      // upward acceleration, world units per second squared (negative: falls)
    float drag;          // fraction of the speed lost per second, as a rate, 0 to 10
    float growth;        // size change over a lifetime: size x (1 + growth x age fraction)
    Color start;         // colour at birth
    Color end;           // colour at death
    bool additive;       // glows (fire, flashes) rather than covers (smoke, spray)
    bool alongForward;   // launched along the emitter's forward axis, else the world's up
    bool everyDirection; // launched in every direction (fireworks)
  };
  static const Behaviour& behaviour(ParticleEmitter::Kind kind);

  explicit ParticleSimulation(std::uint64_t seed = 7);

  // Visits one emitter this frame: spawns by rate and at the start of emission, then moves
  // and ages its particles by `seconds` of game time.
  void update(ParticleEmitter& emitter, Vector3 position, Quaternion rotation, bool active, float seconds);
  // Ages the particles of emitters not visited this frame and drops those that are empty.
  void finishFrame(float seconds);

  void collect(std::vector<Sprite>& covering, std::vector<Sprite>& glowing) const;
  std::size_t particleCount() const;
  std::size_t emitterCount() const { return states_.size(); }
  void clear() { states_.clear(); }

  static constexpr std::size_t kMaxPerEmitter = 4000;  // particles
  static constexpr float kMaxStep = 0.1f;              // seconds simulated at once at most

 private:
  struct State {
    Handle<Component> emitter;
    ParticleEmitter::Kind kind = ParticleEmitter::Kind::Smoke;
    std::vector<Particle> particles;
    float owed = 0.0f;        // fractional particles owed by the rate
    bool wasEmitting = false;
    bool visited = false;
    Color burstColor;
  };

  void spawn(State& state, const ParticleEmitter& emitter, Vector3 position, Quaternion rotation, int count);
  void advance(State& state, float seconds) const;
  Vector3 launchDirection(const Behaviour& look, Quaternion rotation, float spreadDegrees);

  Random random_;
  std::unordered_map<const void*, State> states_;
};

}  // namespace bs
