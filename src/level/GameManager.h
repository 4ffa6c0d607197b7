#pragma once

#include <string>
#include <vector>

#include "level/LeaderboardStandIn.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/TemplateRef.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs {

class Label;
class Picture;
class SceneObject;
class TypeRegistry;

// The level controller: the 600-second day with its sun and lighthouse lamp, the day
// rollover with the profile's day counters, the leaderboard report, the salute and the
// daily production; the level's count of enemy ships; the resource and wreck find panels;
// the level screen's texts. One per level scene.
class GameManager : public Singleton<GameManager> {
 public:
  static inline PlResObj& plresobj = Profile::record();

  // --- the day ---------------------------------------------------------------------
  Handle<SceneObject> _transformSun;
  float TimeOfDay = 0.0f;
  Handle<SceneObject> LightMayakLamp;
  bool _jobLightMayak = false;
  float DayDuration = 600.0f;
  int sumDay = 0;
  std::string leaderboard;
  int AllDaySumLB = 0;
  TemplateRef runSalut;
  Handle<SceneObject> posRunSalut;
  Handle<Label> txtSumDay;

  // --- enemy count (the spawner and sinkings compare it with the maximum) -------------
  int curEnemyShip = 4;
  int maxEnemyShip = 8;
  Handle<SceneObject> enemySpawner;

  // --- level screen ------------------------------------------------------------------
  Handle<Label> txtSamwillPlayer, txtFermPlayer, txtQuarryPlayer, txtMinePlayer, txtGoldPlayer;
  Handle<SceneObject> pausedUI;

  // Texts of the level screen, filled from the language table at level start.
  Handle<Label> gmlFindResourceTxt, gmlOpenChestTxt, gmlGameOverTxt, gmlPauseTxt, gmlVeryFarTxt,
      gmlWarningDestroyTxt, gmlWarningNotResurceTxt, gmlFinishActionMarketTxt, gmlWarningEnterResTxt,
      gmlWarningHealthPlayerTxt, gmlWarningTeamExistTxt, gmlWarningPosPlayerToPort;
  Handle<Label> gmlOstBildBackTxt, gmlOstBildTxt, gmlOstBildFermTxt, gmlOstBildSamvillTxt, gmlOstBildMineTxt,
      gmlOstBildMarketTxt, gmlOstBildQuarryTxt, gmlOstBildTavernaTxt, gmlOstBildForgeTxt, gmlOstBildFortTxt,
      gmlOstBildPortTxt, gmlOstBildMayakTxt;
  Handle<Label> gmlOstBildFermTxt01, gmlOstBildSamvillTxt01, gmlOstBildMarketTxt01, gmlOstBildQuarryTxt01,
      gmlOstBildTavernaTxt01, gmlOstBildMineTxt01, gmlOstBildForgeTxt01, gmlOstBildFortTxt01, gmlOstBildPortTxt01,
      gmlOstBildMayakTxt01;
  Handle<Label> gmlOstBildFermTxt02, gmlOstBildSamvillTxt02, gmlOstBildMarketTxt02, gmlOstBildQuarryTxt02,
      gmlOstBildTavernaTxt02, gmlOstBildMineTxt02, gmlOstBildForgeTxt02, gmlOstBildFortTxt02, gmlOstBildPortTxt02,
      gmlOstBildMayakTxt02;
  Handle<Label> gmlOstMarketTxt, gmlOstMarketTxt01, gmlOstMarketTxt02, gmlOstMarketTxt03;
  Handle<Label> gmlOstTavernaTxt, gmlOstTavernaTxt01, gmlOstTavernaTxt02, gmlOstTavernaTxt03, gmlOstTavernaTxt04,
      gmlOstTavernaTxt05;
  Handle<Label> gmlOstPortTxt, gmlOstPortTxt01, gmlOstPortTxt02, gmlOstPortTxt03, gmlOstPortTxt04,
      gmlOstPortTxt05, gmlOstPortTxt06, gmlOstPortTxt07;

  // --- finds -------------------------------------------------------------------------
  Handle<SceneObject> MenuFindResource, MenuFindWreckage;
  bool _openMenuFindResource = false;
  bool _openMenuFindWreckage = false;
  Handle<SceneObject> resFermImg, resQuarryImg, resMineImg, resGoldImg;
  Handle<Label> curResourceSamwill, curResourceRandom;
  Handle<Label> curResourceGoldWreckage, curResourceRandomWreckage;
  Handle<Picture> _imgWreckageRes;
  std::vector<std::string> resWreckageImg = std::vector<std::string>(13);
  int resSamwillPlayer = 0, resFermPlayer = 0, resQuarryPlayer = 0, resMinePlayer = 0, resGoldPlayer = 0;
  int resAmmoWreckageRandom = 0, resAnchorWreckageRandom = 0, resBellWreckageRandom = 0,
      resButylkaWreckageRandom = 0, resLightWreckageRandom = 0, resParusWreckageRandom = 0,
      resSvitokWreckageRandom = 0, resTeledcopeWreckageRandom = 0, resWheelWreckageRandom = 0;
  int resAmmoWreckage = 1, resAnchorWreckage = 1, resBellWreckage = 1, resButylkaWreckage = 1,
      resLightWreckage = 1, resParusWreckage = 1, resSvitokWreckage = 1, resTeledcopeWreckage = 1,
      resWheelWreckage = 1;
  std::vector<int> valRes = std::vector<int>(4);
  std::vector<int> valResWreckage = std::vector<int>(13);
  Handle<SceneObject> resAmmoWreckageMeshOff, resAnchorWreckageMeshOff, resBellWreckageMeshOff,
      resButylkaWreckageMeshOff, resLightWreckageMeshOff, resParusWreckageMeshOff, resSvitokWreckageMeshOff,
      resTeledcopeWreckageMeshOff, resWheelWreckagMeshOff;

  void onStart() override;
  void onFrame() override;

  // Once a second: completes a day when TimeOfDay has reached 1.
  void CheckTimeOfDay();
  void PlusEnemyShip() { ++curEnemyShip; }
  void MinusEnemyShip() { --curEnemyShip; }
  // The quit button: saves the profile as it is.
  void QuitFromLavel();

  // The find panels' buttons.
  void RandomRerource();
  void RandomRerourceWreckage();
  void CloseMenuFindResourse();
  void CloseMenuFindResourseWreckage();
  void SelectWreckageFromMeshok();

  // Where the day count goes: this, else the game services, else the logging stand-in.
  void useLeaderboard(LeaderboardReport* report) { leaderboardReport_ = report; }
  LeaderboardReport& leaderboardReport();
  // Writes the five stocks of the profile into the level screen's labels.
  void RefreshResourceLabels();

  static void registerType(TypeRegistry& registry);

 private:
  Routine dayRoutine();
  void advanceClock();
  void followLamp();
  void turnSun();
  void fillLanguageLabels();
  void completeDay();
  void produceDaily();
  int roll(int low, int high);

  double clock_ = 0.0;        // TimeOfDay kept in double so 36000 small steps make a whole day
  float clockShown_ = 0.0f;   // the TimeOfDay last written, to notice outside changes
  // A find pays once: set when its panel's open button has paid, cleared as it closes.
  bool resourceFindPaid_ = false;
  bool wreckFindPaid_ = false;
  // What the wreck panel's bonus picture shows until it is opened, as the scene gave it.
  std::string unopenedWreckImage_;
  LeaderboardReport* leaderboardReport_ = nullptr;
  LeaderboardStandIn leaderboardStandIn_;
  OneTimeNote noSun_, noLamp_, noSalute_, noRandom_, badDay_;
};

}  // namespace bs
