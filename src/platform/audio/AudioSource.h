#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"

namespace bs {

class AudioService;

// A sound source on a scene object: plays one clip (once or looped) through the audio
// service, and any number of overlapping one-shots. Hiding or removing the object stops
// its sounds. Without an audio service it stays silent and reports nothing playing.
class AudioSource : public Component {
 public:
  std::string clip;
  AudioGroup group = AudioGroup::Sound;
  float volume = 1.0f;
  bool loop = false;
  bool playOnStart = false;

  AudioSource() = default;
  // A copy (a spawned template) has the configuration but none of the original's sounds.
  AudioSource(const AudioSource& other);

  void onStart() override;
  void onFrame() override;
  void onActivate() override;
  void onDeactivate() override;
  void onRemove() override;

  // Starts `clip` from the beginning, cutting off what this source was playing.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  // Plays a clip over whatever is playing (a gun of a broadside); volumeScale 0 to 1.
  void playOneShot(const std::string& clipName, float volumeScale = 1.0f);

  bool isPlaying() const;
  // Seconds into the current clip; 0 when nothing plays.
  double timePlayed() const;
  // Seconds of `clip`; 0 for an unknown clip or without an audio service.
  double clipLength() const;

 private:
  AudioService* audio() const;

  AudioSourceId playing_ = kNoAudioSource;
  std::vector<AudioSourceId> oneShots_;
  float appliedVolume_ = 1.0f;
  mutable bool warnedNoService_ = false;
};

// Mixer groups are written by name in scene files: "music" or "sound".
template <>
struct FieldCodec<AudioGroup> {
  static std::string typeName(const TypeRegistry*) { return "\"music\" or \"sound\""; }
  static Json write(const AudioGroup& v) { return std::string(audioGroupName(v)); }
  static void read(AudioGroup& v, const Json& j, const FieldContext&) {
    std::optional<AudioGroup> parsed = j.is_string() ? parseAudioGroup(j.get<std::string>()) : std::nullopt;
    if (!parsed) throwExpected("\"music\" or \"sound\"", j);
    v = *parsed;
  }
  static void remap(AudioGroup&, const RemapTable&) {}
};

}  // namespace bs
