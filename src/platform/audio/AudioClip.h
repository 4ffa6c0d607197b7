#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <span>
#include <string>
#include <vector>

namespace bs {

// A named piece of sound: interleaved samples (mono or stereo) at a sample rate, each sample
// in -1..1. A clip may be deferred: its length is known at once and its samples are rendered
// the first time they are asked for, so headless runs never pay for rendering music.
class AudioClip {
 public:
  using Renderer = std::function<std::vector<float>()>;

  static constexpr int kMinSampleRate = 8000;    // frames per second
  static constexpr int kMaxSampleRate = 192000;  // frames per second

  AudioClip() = default;
  // Throws std::invalid_argument for a rate outside the range above, a channel count other
  // than 1 or 2, or a sample count that is not a whole number of frames.
  AudioClip(std::string name, int sampleRate, int channelCount, std::vector<float> samples);
  static AudioClip fromPcm16(std::string name, int sampleRate, int channelCount,
                             std::span<const std::int16_t> samples);
  // The renderer must give frameCount * channelCount samples; a shorter or longer result is
  // padded with silence or cut, so the length stays what was promised.
  static AudioClip deferred(std::string name, int sampleRate, int channelCount, std::size_t frameCount,
                            Renderer renderer);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channelCount() const { return channelCount_; }
  std::size_t frameCount() const { return frameCount_; }
  double lengthSeconds() const;
  bool rendered() const { return !renderer_; }
  // Starts rendering a deferred clip's samples on a thread of its own, so the first play
  // takes them ready instead of waiting for them. Nothing for a clip already rendered or
  // being rendered.
  void prepareInBackground() const;
  bool preparing() const { return renderer_ && pending_.valid(); }

  // Interleaved samples; renders a deferred clip first.
  const std::vector<float>& samples() const;
  // Largest absolute sample value.
  float peak() const;

  // Scales samples so the largest absolute value becomes targetPeak (silence stays silent).
  static void scaleToPeak(std::vector<float>& samples, float targetPeak);

 private:
  static void checkFormat(int sampleRate, int channelCount);

  std::string name_;
  int sampleRate_ = 44100;
  int channelCount_ = 1;
  std::size_t frameCount_ = 0;
  mutable std::vector<float> samples_;
  mutable Renderer renderer_;
  // The background render's result; whoever holds the last copy waits for the thread.
  mutable std::shared_future<std::vector<float>> pending_;
};

}  // namespace bs
