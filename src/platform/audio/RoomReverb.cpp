/*
 * Keeps delay lines as ring buffers and turns one dry sample at a time into its echo. The state
 * carries over between calls, so samples must arrive in playing order.
 */
#include "platform/audio/RoomReverb.h"

#include <algorithm>
#include <cmath>

namespace bs {

namespace {
// Delays in seconds, chosen with no common factors so the echoes do not ring as one pitch.
constexpr std::array<float, 4> kCombSeconds = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
constexpr std::array<float, 2> kAllPassSeconds = {0.0050f, 0.0017f};
constexpr float kAllPassGain = 0.5f;

std::vector<float> delayLine(int sampleRate, float seconds) {
  // At least one frame is kept, since process indexes the line and takes a remainder by its size.
  // At 22050 Hz, 0.0017 s is 37.485 frames, rounded to 37.
  auto frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
  return std::vector<float>(std::max<std::size_t>(frames, 1), 0.0f);
}
}  // namespace

RoomReverb::RoomReverb(int sampleRate, float decay, float damping)
    : decay_(std::clamp(decay, 0.0f, 0.95f)), damping_(std::clamp(damping, 0.0f, 1.0f)) {
  for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].line = delayLine(sampleRate, kCombSeconds[i]);
  for (std::size_t i = 0; i < allPasses_.size(); ++i) allPasses_[i].line = delayLine(sampleRate, kAllPassSeconds[i]);
}

float RoomReverb::process(float input) {
  float sum = 0.0f;
  for (Comb& comb : combs_) {
    float delayed = comb.line[comb.at];
    comb.held = delayed * (1.0f - damping_) + comb.held * damping_;
    // The slot is overwritten after its old value was read, so the delay is exactly the line's
    // length.
    comb.line[comb.at] = input + comb.held * decay_;
    comb.at = (comb.at + 1) % comb.line.size();
    sum += delayed;
  }
  // Averages the four combs.
  float out = sum * 0.25f;
  for (AllPass& pass : allPasses_) {
    float delayed = pass.line[pass.at];
    float next = out + delayed * kAllPassGain;
    pass.line[pass.at] = next;
    pass.at = (pass.at + 1) % pass.line.size();
    out = delayed - next * kAllPassGain;
  }
  return out;
}

}  // namespace bs
