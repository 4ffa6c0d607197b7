#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"
#include "shared/Scenes.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// The level-select screen (scene 1): the seven level buttons, opened by the levels won, and
// the background load of the chosen level behind a loading panel; beside them the service
// record of the profile and the seven-day reward calendar. The rules live in LevelButtons,
// LoadingProgress, ServiceRecord and RewardCalendar; this component wires them to the screen.
class StartGame : public Component {
 public:
  static inline PlResObj& plresobj = Profile::record();
  static constexpr int kMainMenuScene = Scenes::kMainMenu;

  // --- levels and loading --------------------------------------------------------------
  int sceneID = 0;
  Handle<SceneObject> _bgLavel;
  Handle<SceneObject> _bgLoad;
  Handle<Label> loadLavelID;
  Handle<Picture> loadingImg;
  Handle<Label> progressText;
  Handle<SceneObject> loadFailed;  // says a chosen level could not be loaded
  Handle<Label> loadFailedText;
  Handle<Button> loadLavel2, loadLavel3, loadLavel4, loadLavel5, loadLavel6, loadLavel7;
  std::vector<std::string> butImgLavel = std::vector<std::string>(2);  // entry 1: a won level's picture
  Handle<Picture> butBatleImg1, butBatleImg2, butBatleImg3, butBatleImg4, butBatleImg5, butBatleImg6,
      butBatleImg7;
  Handle<Label> sgBackTxt, sgShopTxt, sgScoreTxt, sgAchievementsTxt, sgAchievementsTxt01, sgDayPremiaTxt, sgDayTxt;

  // --- service record ------------------------------------------------------------------
  std::vector<Handle<SceneObject>> imgBildungStateSC = std::vector<Handle<SceneObject>>(10);
  Handle<Label> txtResFermSC, txtResSamwillSC, txtResQuarrySC, txtResMineSC, txtResGoldSC;
  std::vector<std::string> imgTeamSC = std::vector<std::string>(6);  // picture of each tavern crew
  Handle<Picture> imgInfoTeamSC;
  Handle<Label> txtLavelSC;
  int lastBattleLavel = 0;
  Handle<Label> txtSumDaysSC, txtSumDaysSC30, txtNumTeamSC, txtDieEnemySC, txtDieEnemySC100, txtCreateUnitSC50,
      txtDiePlayerSC;
  Handle<Label> resTxtAmmoWreckageMesh, resTxtAnchorWreckageMesh, resTxtBellWreckageMesh, resTxtButylkaWreckageMesh,
      resTxtLightWreckageMesh, resTxtParusWreckageMesh, resTxtSvitokWreckageMesh, resTxtTeledcopeWreckageMesh,
      resTxtWheelWreckageMesh;

  // --- reward calendar -----------------------------------------------------------------
  Handle<SceneObject> FormGetPremiaDay;
  Handle<SceneObject> butGetPremiaDay1, butGetPremiaDay2, butGetPremiaDay3, butGetPremiaDay4, butGetPremiaDay5,
      butGetPremiaDay6, butGetPremiaDay7;
  bool canClaimReward = true;
  float claimCoolPrimia = 24.0f;
  float claimDeadPremia = 48.0f;
  float ts = 0.0f;  // hours since the last claim

  void onStart() override;

  void loadLavel_1() { chooseLevel(1); }
  void loadLavel_2() { chooseLevel(2); }
  void loadLavel_3() { chooseLevel(3); }
  void loadLavel_4() { chooseLevel(4); }
  void loadLavel_5() { chooseLevel(5); }
  void loadLavel_6() { chooseLevel(6); }
  void loadLavel_7() { chooseLevel(7); }
  // The loading panel in place of the level panel, and the background load of sceneID.
  void startLoadLavel();
  // The load of the chosen level failed: back to the levels, saying so.
  void loadFailedOnScreen();
  void backMainMenu();

  void UpdateParamResource();
  void GetPremiaDay1() { claimDay(1); }
  void GetPremiaDay2() { claimDay(2); }
  void GetPremiaDay3() { claimDay(3); }
  void GetPremiaDay4() { claimDay(4); }
  void GetPremiaDay5() { claimDay(5); }
  void GetPremiaDay6() { claimDay(6); }
  void GetPremiaDay7() { claimDay(7); }

  // The day whose claim this visit offers, if any.
  std::optional<int> offeredDay() const { return offeredDay_; }

  static void registerType(TypeRegistry& registry);

 private:
  Routine AsyncLoad();
  void chooseLevel(int level);
  void showLevelButtons();
  void showCalendar();
  void offer(int day);
  void claimDay(int day);
  void fillLabels();
  Handle<SceneObject>& claimButton(int day);

  std::optional<int> offeredDay_;
  int levelBefore_ = 0;  // the current level before the choice, put back if its scene fails
  bool loading_ = false;
};

}  // namespace bs
