/*
 * Holds a fixed table of named decibel values and turns them into one linear gain per sound group.
 * A write finds the name, refuses NaN, clamps, stores and then calls the listener, which can
 * therefore read the new gain back through groupGain before setParameter returns. Lookups are
 * linear searches over the table.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace bs {

AudioMixer::AudioMixer(Log& log)
    : log_(log),
      parameters_{{"MusicVolume", AudioGroup::Music, kFullDecibels},
                  {"SoundVolume", AudioGroup::Sound, kFullDecibels}} {}

float AudioMixer::decibelsToGain(float decibels) {
  // Comparisons with NaN are false, so it needs its own test. The cut makes -80 dB exactly 0,
  // where the formula would give 0.0001.
  if (std::isnan(decibels) || decibels <= kSilenceDecibels) return 0.0f;
  if (decibels >= kFullDecibels) return 1.0f;
  // For example, -20 dB gives 10^-1 = 0.1.
  return std::pow(10.0f, decibels / 20.0f);
}

const AudioMixer::Parameter* AudioMixer::find(std::string_view name) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

AudioMixer::Parameter* AudioMixer::find(std::string_view name) {
  return const_cast<Parameter*>(std::as_const(*this).find(name));
}

bool AudioMixer::hasParameter(std::string_view name) const { return find(name) != nullptr; }

bool AudioMixer::setParameter(std::string_view name, float decibels) {
  Parameter* parameter = find(name);
  if (!parameter) {
    log_.error("audio mixer: no parameter named '" + std::string(name) + "'");
    return false;
  }
  // NaN must be caught before the clamp, whose comparisons could not bring it into range.
  if (std::isnan(decibels)) {
    log_.error("audio mixer: " + std::string(name) + " refused a value that is not a number");
    return false;
  }
  parameter->decibels = std::clamp(decibels, kSilenceDecibels, kFullDecibels);
  // Runs even when the clamped value equals the old one.
  if (listener_) listener_();
  return true;
}

std::optional<float> AudioMixer::parameter(std::string_view name) const {
  const Parameter* parameter = find(name);
  if (!parameter) {
    log_.error("audio mixer: no parameter named '" + std::string(name) + "'");
    return std::nullopt;
  }
  return parameter->decibels;
}

std::vector<std::string> AudioMixer::parameterNames() const {
  std::vector<std::string> names;
  for (const Parameter& parameter : parameters_) names.push_back(parameter.name);
  return names;
}

float AudioMixer::groupGain(AudioGroup group) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.group == group) return decibelsToGain(parameter.decibels);
  }
  // A group without a parameter is left at unity gain.
  return 1.0f;
}

}  // namespace bs
