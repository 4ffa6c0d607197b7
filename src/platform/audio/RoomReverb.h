#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace bs {

// The echo of a wooden room (a tavern, a ship's hold) for mono music: four damped comb
// filters side by side, then two all-pass filters in a row. It places the music a little
// back from the dry, close sound effects.
class RoomReverb {
 public:
  // decay: 0 to 0.95, how much each echo keeps; damping: 0 to 1, how fast its highs fade.
  RoomReverb(int sampleRate, float decay, float damping);

  // The echo alone for one input sample.
  float process(float input);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float held = 0.0f;  // the damping filter's memory
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };

  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> allPasses_;
  float decay_;
  float damping_;
};

}  // namespace bs
