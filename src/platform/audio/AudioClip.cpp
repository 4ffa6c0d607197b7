/*
 * Holds sound samples that are either given at construction or rendered on demand. A deferred clip
 * keeps its renderer until samples() is first called, which takes the background result if
 * prepareInBackground started one and otherwise renders on the calling thread. An empty renderer_
 * is what marks a clip as rendered.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

namespace bs {

void AudioClip::checkFormat(int sampleRate, int channelCount) {
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
    throw std::invalid_argument("audio clip sample rate " + std::to_string(sampleRate) + " is out of range");
  }
  if (channelCount != 1 && channelCount != 2) {
    throw std::invalid_argument("audio clip must be mono or stereo, not " + std::to_string(channelCount) +
                                " channels");
  }
}

AudioClip::AudioClip(std::string name, int sampleRate, int channelCount, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channelCount_(channelCount),
      samples_(std::move(samples)) {
  // Must come before the remainder below, which would divide by zero for a channel count of 0.
  checkFormat(sampleRate, channelCount);
  if (samples_.size() % static_cast<std::size_t>(channelCount) != 0) {
    throw std::invalid_argument("audio clip '" + name_ + "' has a partial frame");
  }
  frameCount_ = samples_.size() / static_cast<std::size_t>(channelCount);
}

AudioClip AudioClip::fromPcm16(std::string name, int sampleRate, int channelCount,
                               std::span<const std::int16_t> samples) {
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (std::size_t i = 0; i < samples.size(); ++i) converted[i] = static_cast<float>(samples[i]) / 32768.0f;
  return AudioClip(std::move(name), sampleRate, channelCount, std::move(converted));
}

AudioClip AudioClip::deferred(std::string name, int sampleRate, int channelCount, std::size_t frameCount,
                              Renderer renderer) {
  // The clip below is default-constructed and filled in by hand, so the other constructor's check
  // does not run.
  checkFormat(sampleRate, channelCount);
  AudioClip clip;
  clip.name_ = std::move(name);
  clip.sampleRate_ = sampleRate;
  clip.channelCount_ = channelCount;
  clip.frameCount_ = frameCount;
  clip.renderer_ = std::move(renderer);
  return clip;
}

double AudioClip::lengthSeconds() const {
  return static_cast<double>(frameCount_) / static_cast<double>(sampleRate_);
}

void AudioClip::prepareInBackground() const {
  if (!renderer_ || pending_.valid()) return;
  // The thread gets its own copy of the renderer, which owns everything it reads.
  try {
    // async copies renderer_, leaving the member set, so the clip still counts as not rendered
    // until samples() collects the result.
    pending_ = std::async(std::launch::async, renderer_).share();
  } catch (const std::system_error&) {
    // No thread to be had: the samples are rendered when first asked for, as without this.
  }
}

const std::vector<float>& AudioClip::samples() const {
  if (renderer_) {
    Renderer renderer = std::move(renderer_);
    renderer_ = nullptr;
    // get() waits for the background thread if it is still rendering.
    samples_ = pending_.valid() ? pending_.get() : renderer();
    pending_ = {};
    // Holds the length to the promised frameCount_: 100 stereo frames always give 200 values.
    samples_.resize(frameCount_ * static_cast<std::size_t>(channelCount_), 0.0f);
  }
  return samples_;
}

// Goes through samples(), so asking for the peak renders a deferred clip.
float AudioClip::peak() const {
  float largest = 0.0f;
  for (float sample : samples()) largest = std::fmax(largest, std::fabs(sample));
  return largest;
}

void AudioClip::scaleToPeak(std::vector<float>& samples, float targetPeak) {
  float largest = 0.0f;
  for (float sample : samples) largest = std::fmax(largest, std::fabs(sample));
  // Silence would mean dividing by zero, and an infinite peak would give a factor of 0, so both
  // leave the samples untouched.
  if (largest <= 0.0f || !std::isfinite(largest)) return;
  // A peak of 0.5 with a target of 0.9 gives a factor of 1.8.
  float factor = targetPeak / largest;
  for (float& sample : samples) sample *= factor;
}

}  // namespace bs
