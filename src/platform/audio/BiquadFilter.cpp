/*
 * Filters a signal one sample at a time from the current input and the last two inputs and
 * outputs. The constructor and setCutoff compute the coefficients through design, which leaves
 * that history alone. Since process advances the history, each signal needs its own filter, fed in
 * order.
 */
#include "platform/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathConstants.h"

namespace bs {

BiquadFilter::BiquadFilter(Shape shape, float cutoffHertz, float resonance, int sampleRate)
    : shape_(shape), cutoff_(cutoffHertz), resonance_(std::max(resonance, 0.05f)), sampleRate_(sampleRate) {
  design();
}

void BiquadFilter::setCutoff(float cutoffHertz) {
  cutoff_ = cutoffHertz;
  design();
}

void BiquadFilter::design() {
  float nyquistSafe = 0.45f * static_cast<float>(sampleRate_);
  // At 44100 frames per second the upper limit is 19845 Hz.
  float cutoff = std::clamp(cutoff_, 10.0f, nyquistSafe);
  float omega = kTwoPi * cutoff / static_cast<float>(sampleRate_);
  float alpha = std::sin(omega) / (2.0f * resonance_);
  float cosine = std::cos(omega);
  float a0 = 1.0f + alpha;
  switch (shape_) {
    case Shape::LowPass:
      b0_ = (1.0f - cosine) / 2.0f;
      b1_ = 1.0f - cosine;
      b2_ = b0_;
      break;
    case Shape::HighPass:
      b0_ = (1.0f + cosine) / 2.0f;
      b1_ = -(1.0f + cosine);
      b2_ = b0_;
      break;
    case Shape::BandPass:
      b0_ = alpha;
      b1_ = 0.0f;
      b2_ = -alpha;
      break;
  }
  // Dividing by a0 here saves process from doing so per sample.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0f * cosine / a0;
  a2_ = (1.0f - alpha) / a0;
}

float BiquadFilter::process(float input) {
  float output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older slot is filled first, or x1_ would be lost.
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = output;
  return output;
}

}  // namespace bs
