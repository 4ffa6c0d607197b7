#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs {

class AudioMixer;
class TypeRegistry;

// The options screen of the main menu: the volume sliders pass their values to the audio
// mixer and store them, the link button opens the store page of the maker's other game, and
// ten test switches mark a building as built in the profile.
class OptionsGame : public Component {
 public:
  static inline PlResObj& plresobj = Profile::record();
  static constexpr const char* kMusicParameter = "MusicVolume";
  static constexpr const char* kSoundParameter = "SoundVolume";

  Handle<Label> optMusicVolume, optSoundVolume, optMyGame, optVelmora;

  void onStart() override;
  void onFrame() override;

  // The music slider's value change: the mixer's "MusicVolume" and the stored plVolMusic.
  void ChangeVolumeMusic(float value);
  // The sound slider's value change: "SoundVolume" and plVolSound.
  void ChangeVolumeSoumd(float value);
  // The link button: the store page whose address is a text setting.
  void GameVelmora();

  // Test switches: each sets its building's flag to 1 and saves, at no cost; none clears one.
  void bildungFerm();
  void bildungSamwill();
  void bildungMarket();
  void bildungQuarry();
  void bildungTaverna();
  void bildungMine();
  void bildungForge();
  void bildungFort();
  void bildungPort();
  void bildungMayak();

  // The mixer the sliders drive: the audio service's; null where there is no sound at all.
  AudioMixer* Mixer() const;
  // Sets both mixer volumes without storing them (the menu's start, with the stored values).
  void setMixerVolumes(float music, float sound);

  static void registerType(TypeRegistry& registry);

 private:
  void setParameter(const char* name, float value);
  void build(int PlResObj::*flag);
};

}  // namespace bs
