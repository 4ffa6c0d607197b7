/*
 * Passes the options screen's slider and button events on to the mixer, the profile and the store
 * page. The volume and building handlers change the shared record behind plresobj, the same one
 * the main menu refers to, and then save it. Mixer and store page are optional services, and where
 * one is absent the handler logs the fact and carries on or returns. registerType publishes the
 * handlers and labels by name.
 */
#include "frontend/OptionsGame.h"

#include <array>

#include "frontend/LanguageLabels.h"
#include "localization/Languages.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/GameSettings.h"
#include "platform/services/StorePage.h"

namespace bs {

namespace {

using O = OptionsGame;
// The table serves both onFrame and registerType, so a row added here is filled and registered
// alike; the array size has to grow with it.
const std::array<LanguageLabel<O>, 4> kLabels = {{
    {"optMusicVolume", &O::optMusicVolume, &Lang::options, 0},
    {"optSoundVolume", &O::optSoundVolume, &Lang::options, 1},
    {"optMyGame", &O::optMyGame, &Lang::options, 2},
    {"optVelmora", &O::optVelmora, &Lang::options, 3},
}};

}  // namespace

void OptionsGame::onStart() { Profile::LoadProfile(); }

// Refilling on every frame lets a change of the current language show while the screen is open.
void OptionsGame::onFrame() { fillLanguageLabels<O>(*this, kLabels, Languages::current()); }

AudioMixer* OptionsGame::Mixer() const {
  AudioService* audio = services().audio;
  return audio ? &audio->mixer() : nullptr;
}

// A missing mixer is no error: the volume handlers go on to store the value, so a choice made
// without sound is kept.
void OptionsGame::setParameter(const char* name, float value) {
  if (AudioMixer* mixer = Mixer()) {
    mixer->setParameter(name, value);
  } else {
    // The std::string is needed because two plain character pointers cannot be joined with +.
    engine().log().info(std::string("OptionsGame: no audio mixer; ") + name + " is only stored");
  }
}

// The record is changed before SaveProfile, which takes no value and would otherwise run before
// the new volume is in the record.
void OptionsGame::ChangeVolumeMusic(float value) {
  setParameter(kMusicParameter, value);
  plresobj.plVolMusic = value;
  Profile::SaveProfile();
}

void OptionsGame::ChangeVolumeSoumd(float value) {
  setParameter(kSoundParameter, value);
  plresobj.plVolSound = value;
  Profile::SaveProfile();
}

// Leaves plresobj alone and does not save, so putting stored values into the mixer causes no
// write.
void OptionsGame::setMixerVolumes(float music, float sound) {
  setParameter(kMusicParameter, music);
  setParameter(kSoundParameter, sound);
}

void OptionsGame::GameVelmora() {
  const GameSettings* settings = services().settings;
  StorePage* page = services().storePage;
  // Both services are needed: the settings hold the address and the page opens it.
  if (!settings || !page) {
    engine().log().info("OptionsGame: no store page service; the link does nothing here");
    return;
  }
  page->open(settings->storePageAddress);
}

// The member pointer names the field to set, so the ten switches share one body. The value must be
// exactly 1, as ServiceRecord::show compares the flag with 1 before it shows a building's icon.
void OptionsGame::build(int PlResObj::*flag) {
  plresobj.*flag = 1;
  Profile::SaveProfile();
}

void OptionsGame::bildungFerm() { build(&PlResObj::plObjBildungFerm); }
void OptionsGame::bildungSamwill() { build(&PlResObj::plObjBildungSamwill); }
void OptionsGame::bildungMarket() { build(&PlResObj::plObjBildungMarket); }
void OptionsGame::bildungQuarry() { build(&PlResObj::plObjBildungQuarry); }
void OptionsGame::bildungTaverna() { build(&PlResObj::plObjBildungTaverna); }
void OptionsGame::bildungMine() { build(&PlResObj::plObjBildungMine); }
void OptionsGame::bildungForge() { build(&PlResObj::plObjBildungForge); }
void OptionsGame::bildungFort() { build(&PlResObj::plObjBildungFort); }
void OptionsGame::bildungPort() { build(&PlResObj::plObjBildungPort); }
void OptionsGame::bildungMayak() { build(&PlResObj::plObjBildungMayak); }

void OptionsGame::registerType(TypeRegistry& registry) {
  TypeBuilder<O> type = registry.add<O>("OptionsGame");
  for (const LanguageLabel<O>& entry : kLabels) type.field(entry.field, entry.label, "label of an options text");
  // Operation names are plain strings, so renaming a method does not rename its operation.
  type.operation("ChangeVolumeMusic", &O::ChangeVolumeMusic)
      .operation("ChangeVolumeSoumd", &O::ChangeVolumeSoumd)
      .operation("GameVelmora", &O::GameVelmora)
      .operation("bildungFerm", &O::bildungFerm)
      .operation("bildungSamwill", &O::bildungSamwill)
      .operation("bildungMarket", &O::bildungMarket)
      .operation("bildungQuarry", &O::bildungQuarry)
      .operation("bildungTaverna", &O::bildungTaverna)
      .operation("bildungMine", &O::bildungMine)
      .operation("bildungForge", &O::bildungForge)
      .operation("bildungFort", &O::bildungFort)
      .operation("bildungPort", &O::bildungPort)
      .operation("bildungMayak", &O::bildungMayak);
}

}  // namespace bs
