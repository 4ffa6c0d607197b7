/*
 * Prepares the profile and the sound volumes when the menu opens, then refreshes the menu's texts
 * from the language table on each frame. onCreate sees to it that a stored profile exists, and
 * onStart loads it, passes the volumes to the sliders and from them to the mixer, fills in crew
 * defaults and saves. One table, kLabels, drives both the refreshing of the texts and the
 * registration of their fields. Game services are optional: without them, sign-in and leaderboard
 * end in a log line.
 */
#include "frontend/MainMenu.h"

#include <algorithm>
#include <array>

#include "frontend/LanguageLabels.h"
#include "frontend/OptionsGame.h"
#include "localization/Languages.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/GameServices.h"

namespace bs {

namespace {

using M = MainMenu;
// Each row joins a registered field name, the label member, a list of the language table and a
// position in that list. Several labels may share an entry, as the three back buttons share entry
// 5. The array size must match the number of rows: a larger one would leave entries with null
// member pointers, which fillLanguageLabels would then use.
const std::array<LanguageLabel<M>, 53> kLabels = {{
    {"mmPlayTxt", &M::mmPlayTxt, &Lang::menuMain, 0},
    {"mmExitTxt", &M::mmExitTxt, &Lang::menuMain, 1},
    {"mmThanksTxt", &M::mmThanksTxt, &Lang::menuMain, 2},
    {"mmInstructionTxt", &M::mmInstructionTxt, &Lang::menuMain, 3},
    {"mmOptionsTxt", &M::mmOptionsTxt, &Lang::menuMain, 4},
    {"mmThanksBackTxt", &M::mmThanksBackTxt, &Lang::menuMain, 5},
    {"mmInstructionBackTxt", &M::mmInstructionBackTxt, &Lang::menuMain, 5},
    {"mmOptionsBackTxt", &M::mmOptionsBackTxt, &Lang::menuMain, 5},
    {"mmLeaderBoardTxt", &M::mmLeaderBoardTxt, &Lang::menuMain, 6},
    {"mmThanksTxt01", &M::mmThanksTxt01, &Lang::thanks, 0},
    {"mmThanksTxt02", &M::mmThanksTxt02, &Lang::thanks, 1},
    {"mmThanksTxt03", &M::mmThanksTxt03, &Lang::thanks, 1},
    {"mmInstTarget", &M::mmInstTarget, &Lang::instrTarget, 0},
    {"mmInstTarget01", &M::mmInstTarget01, &Lang::instrTarget, 1},
    {"mmInstPobeda", &M::mmInstPobeda, &Lang::instrPobeda, 0},
    {"mmInstPobeda01", &M::mmInstPobeda01, &Lang::instrPobeda, 1},
    {"mmInstPobeda02", &M::mmInstPobeda02, &Lang::instrPobeda, 2},
    {"mmInstPobeda03", &M::mmInstPobeda03, &Lang::instrPobeda, 3},
    {"mmInstPobeda04", &M::mmInstPobeda04, &Lang::instrPobeda, 4},
    {"mmInstPobeda05", &M::mmInstPobeda05, &Lang::instrPobeda, 5},
    {"mmInstShipUnit", &M::mmInstShipUnit, &Lang::instrShipUnit, 0},
    {"mmInstShipUnit01", &M::mmInstShipUnit01, &Lang::instrShipUnit, 1},
    {"mmInstShipUnit02", &M::mmInstShipUnit02, &Lang::instrShipUnit, 2},
    {"mmInstShipUnit03", &M::mmInstShipUnit03, &Lang::instrShipUnit, 3},
    {"mmInstBildung", &M::mmInstBildung, &Lang::instrBildung, 0},
    {"mmInstBildung01", &M::mmInstBildung01, &Lang::instrBildung, 1},
    {"mmInstBildung02", &M::mmInstBildung02, &Lang::instrBildung, 2},
    {"mmInstBildung03", &M::mmInstBildung03, &Lang::instrBildung, 3},
    {"mmInstBildung04", &M::mmInstBildung04, &Lang::instrBildung, 4},
    {"mmInstBildung05", &M::mmInstBildung05, &Lang::instrBildung, 5},
    {"mmInstBildung06", &M::mmInstBildung06, &Lang::instrBildung, 6},
    {"mmInstBildung07", &M::mmInstBildung07, &Lang::instrBildung, 7},
    {"mmInstBildung08", &M::mmInstBildung08, &Lang::instrBildung, 8},
    {"mmInstBildung09", &M::mmInstBildung09, &Lang::instrBildung, 9},
    {"mmInstBildung10", &M::mmInstBildung10, &Lang::instrBildung, 10},
    {"mmInstMoveShip", &M::mmInstMoveShip, &Lang::instrMoveShip, 0},
    {"mmInstMoveShip01", &M::mmInstMoveShip01, &Lang::instrMoveShip, 1},
    {"mmInstMoveShip02", &M::mmInstMoveShip02, &Lang::instrMoveShip, 2},
    {"mmInstMoveShip03", &M::mmInstMoveShip03, &Lang::instrMoveShip, 3},
    {"mmInstMoveShip04", &M::mmInstMoveShip04, &Lang::instrMoveShip, 4},
    {"mmInstMoveShip05", &M::mmInstMoveShip05, &Lang::instrMoveShip, 5},
    {"mmInstMoveShip06", &M::mmInstMoveShip06, &Lang::instrMoveShip, 6},
    {"mmInstMoveShip07", &M::mmInstMoveShip07, &Lang::instrMoveShip, 7},
    {"mmInstMoveShip08", &M::mmInstMoveShip08, &Lang::instrMoveShip, 8},
    {"mmInstMoveShip09", &M::mmInstMoveShip09, &Lang::instrMoveShip, 9},
    {"mmInstResurce", &M::mmInstResurce, &Lang::instrResurce, 0},
    {"mmInstResurce01", &M::mmInstResurce01, &Lang::instrResurce, 1},
    {"mmInstResurce02", &M::mmInstResurce02, &Lang::instrResurce, 2},
    {"mmInstResurce03", &M::mmInstResurce03, &Lang::instrResurce, 3},
    {"mmInstOstrov", &M::mmInstOstrov, &Lang::instrOstrov, 0},
    {"mmInstOstrov01", &M::mmInstOstrov01, &Lang::instrOstrov, 1},
    {"mmInstOstrov02", &M::mmInstOstrov02, &Lang::instrOstrov, 2},
    {"mmInstOstrov03", &M::mmInstOstrov03, &Lang::instrOstrov, 3},
}};

// The slider's value held to its range, whichever way round the scene gave it.
float withinRange(const Slider& slider) {
  // std::clamp is undefined when its lower bound exceeds the upper, so the two ends are sorted
  // first. With minValue 0 and maxValue -80, a value of -90 gives -80.
  return std::clamp(slider.value, std::min(slider.minValue, slider.maxValue), std::max(slider.minValue, slider.maxValue));
}

}  // namespace

void MainMenu::onCreate() {
  if (Profile::stored()) {
    Profile::LoadProfile();
  } else {
    // With nothing stored yet, a default record is saved, so the load in onStart has one to read.
    plresobj = PlResObj();
    Profile::SaveProfile();
  }
  signIn();
}

void MainMenu::signIn() {
  GameServices* client = services().gameServices;
  if (!client) {
    engine().log().info("MainMenu: no game services; the player stays signed out");
    return;
  }
  client->activate();
  // The services are activated before the sign-in is requested. The outcome is not examined here,
  // so the menu carries on whether or not the player gets signed in.
  client->signIn(GameServices::logResult(engine().log()));
}

void MainMenu::onStart() {
  // A level left from its pause or game-over panel leaves game time stopped.
  engine().setTimeScale(1.0f);
  Profile::LoadProfile();
  if (Slider* slider = sliderMusic.get()) slider->setValue(plresobj.plVolMusic);
  if (Slider* slider = sliderSound.get()) slider->setValue(plresobj.plVolSound);
  // Comes after both sliders are set, because it takes the volumes from them and not from the
  // profile.
  applySlidersToMixer();
  // Stands between the load, which would overwrite the defaults, and the save, which stores them.
  Profile::fillCrewDefaults(plresobj);
  Profile::SaveProfile();
}

void MainMenu::applySlidersToMixer() {
  // A slider already at the stored value calls nobody, so the mixer is set here as well.
  Slider* music = sliderMusic.get();
  Slider* sound = sliderSound.get();
  OptionsGame* options = scene().findComponent<OptionsGame>(true);
  // setMixerVolumes takes both volumes in one call, so with either slider missing neither volume
  // is applied.
  if (!options || !music || !sound) {
    engine().log().info("MainMenu: no options screen or volume slider; the mixer keeps its volumes");
    return;
  }
  options->setMixerVolumes(withinRange(*music), withinRange(*sound));
}

// Running every frame makes a language switch show at once. The returned number of unset labels is
// ignored, so a scene may leave some out without a message.
void MainMenu::onFrame() { fillLanguageLabels<M>(*this, kLabels, Languages::current()); }

void MainMenu::StartGame() { engine().loadScene(kLevelSelectScene); }

void MainMenu::ShowLeaderboard() {
  if (GameServices* client = services().gameServices) {
    client->showLeaderboard();
  } else {
    engine().log().info("MainMenu: no game services; there is no leaderboard to show");
  }
}

void MainMenu::ExitGame() {
  // Saved before quitting is requested, so that changes held only in the record are written out.
  Profile::SaveProfile();
  if (GameServices* client = services().gameServices) client->signOut();
  engine().quit();
}

void MainMenu::registerType(TypeRegistry& registry) {
  // Kept in a variable because the label fields are added in a loop between the two chains of
  // calls.
  TypeBuilder<M> type = registry.add<M>("MainMenu");
  type.field("sliderMusic", &M::sliderMusic, "music volume slider, set from the profile at start")
      .field("sliderSound", &M::sliderSound, "sound volume slider, set from the profile at start");
  // A new menu text needs its member and a row in kLabels, but no change here.
  for (const LanguageLabel<M>& entry : kLabels) type.field(entry.field, entry.label, "label of a menu text");
  type.operation("StartGame", &M::StartGame)
      .operation("ShowLeaderboard", &M::ShowLeaderboard)
      .operation("ExitGame", &M::ExitGame);
}

}  // namespace bs
