#pragma once

namespace bs {

// A second-order filter (the usual audio-cookbook forms) for shaping noise and tones.
class BiquadFilter {
 public:
  enum class Shape { LowPass, HighPass, BandPass };

  // cutoffHertz: 10 to just under half the sample rate; resonance (Q): 0.3 to 20.
  BiquadFilter(Shape shape, float cutoffHertz, float resonance, int sampleRate);

  float process(float input);
  // Moves the cutoff while keeping the filter's memory, for sweeps.
  void setCutoff(float cutoffHertz);

 private:
  void design();

  Shape shape_;
  float cutoff_;
  float resonance_;
  int sampleRate_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace bs
