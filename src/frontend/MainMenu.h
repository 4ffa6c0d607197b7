#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"
#include "shared/Scenes.h"

namespace bs {

class TypeRegistry;

// The main menu (scene 0): creates the stored profile on the very first start, signs the
// player in to the game services, sets the volume sliders and the mixer from the profile,
// fills in the first crew's values, and offers play, the leaderboard and exit. Its labels,
// and those of the instructions and credits panels, follow the language table every frame.
class MainMenu : public Component {
 public:
  static inline PlResObj& plresobj = Profile::record();

  Handle<Slider> sliderMusic;
  Handle<Slider> sliderSound;

  Handle<Label> mmPlayTxt, mmExitTxt, mmThanksTxt, mmInstructionTxt, mmOptionsTxt, mmThanksBackTxt,
      mmInstructionBackTxt, mmOptionsBackTxt, mmLeaderBoardTxt;
  Handle<Label> mmThanksTxt01, mmThanksTxt02, mmThanksTxt03;
  Handle<Label> mmInstTarget, mmInstTarget01;
  Handle<Label> mmInstPobeda, mmInstPobeda01, mmInstPobeda02, mmInstPobeda03, mmInstPobeda04, mmInstPobeda05;
  Handle<Label> mmInstShipUnit, mmInstShipUnit01, mmInstShipUnit02, mmInstShipUnit03;
  Handle<Label> mmInstBildung, mmInstBildung01, mmInstBildung02, mmInstBildung03, mmInstBildung04, mmInstBildung05,
      mmInstBildung06, mmInstBildung07, mmInstBildung08, mmInstBildung09, mmInstBildung10;
  Handle<Label> mmInstMoveShip, mmInstMoveShip01, mmInstMoveShip02, mmInstMoveShip03, mmInstMoveShip04,
      mmInstMoveShip05, mmInstMoveShip06, mmInstMoveShip07, mmInstMoveShip08, mmInstMoveShip09;
  Handle<Label> mmInstResurce, mmInstResurce01, mmInstResurce02, mmInstResurce03;
  Handle<Label> mmInstOstrov, mmInstOstrov01, mmInstOstrov02, mmInstOstrov03;

  static constexpr int kLevelSelectScene = Scenes::kLevelSelect;

  // The stored profile (created on the very first start), then sign-in.
  void onCreate() override;
  // Time runs; the sliders and the mixer take the stored volumes; the crew defaults.
  void onStart() override;
  void onFrame() override;

  // The play button: the level-select screen.
  void StartGame();
  // The leaderboard button: the game services' leaderboard screen.
  void ShowLeaderboard();
  // The exit button: saves, signs out and quits.
  void ExitGame();

  static void registerType(TypeRegistry& registry);

 private:
  void signIn();
  void applySlidersToMixer();
};

}  // namespace bs
