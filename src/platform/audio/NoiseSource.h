#pragma once

#include <cstdint>

#include "platform/core/Random.h"

namespace bs {

// Seeded white noise in -1..1, so synthesized sounds repeat exactly for the same seed.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint64_t seed) : random_(seed) {}
  float next() { return random_.range(-1.0f, 1.0f); }
  // Uniform in [lo, hi], for picking variations (pitch, timing) from the same stream.
  float between(float lo, float hi) { return random_.range(lo, hi); }

 private:
  Random random_;
};

}  // namespace bs
