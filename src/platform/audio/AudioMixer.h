#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioGroup.h"

namespace bs {

class Log;

// The mixer's exposed parameters, set and read by name in decibels. "MusicVolume" scales the
// music group and "SoundVolume" the sound group. -80 dB is silence, 0 dB full volume.
class AudioMixer {
 public:
  static constexpr float kSilenceDecibels = -80.0f;  // dB; this and below is no sound at all
  static constexpr float kFullDecibels = 0.0f;       // dB; unity gain, nothing louder

  explicit AudioMixer(Log& log);

  // 10^(dB/20) within the range above; values outside it are clamped, -80 dB gives exactly 0.
  static float decibelsToGain(float decibels);

  // Stores the value clamped to -80..0 dB. An unknown name or a value that is not a number is
  // refused with a log line and changes nothing.
  bool setParameter(std::string_view name, float decibels);
  // The stored value, or nothing (with a log line) for an unknown name.
  std::optional<float> parameter(std::string_view name) const;
  bool hasParameter(std::string_view name) const;
  std::vector<std::string> parameterNames() const;

  // The linear gain applied to every sound of the group.
  float groupGain(AudioGroup group) const;

  // Called after every accepted change, so a back end can apply the new gains at once.
  void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  struct Parameter {
    std::string name;
    AudioGroup group;
    float decibels;
  };
  const Parameter* find(std::string_view name) const;
  Parameter* find(std::string_view name);

  Log& log_;
  std::vector<Parameter> parameters_;
  std::function<void()> listener_;
};

}  // namespace bs
