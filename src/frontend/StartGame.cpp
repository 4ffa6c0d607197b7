/*
 * Runs the level-select screen: the service record, the daily reward and the choice of a level.
 * onStart loads the profile first, then fills the screen from it. Choosing a level saves the
 * choice and starts AsyncLoad, a coroutine that updates the loading panel frame by frame; if the
 * load fails, loadFailedOnScreen brings the choice panel back and undoes the stored choice. For
 * the reward, showCalendar offers at most one day, and claimDay pays only that day, with
 * canClaimReward and offeredDay_ carrying the offer between them.
 */
#include "frontend/StartGame.h"

#include <array>
#include <memory>

#include "frontend/LanguageLabels.h"
#include "frontend/LevelButtons.h"
#include "frontend/LoadingProgress.h"
#include "frontend/RewardCalendar.h"
#include "frontend/ServiceRecord.h"
#include "localization/GameTexts.h"
#include "localization/Languages.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoad.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {

using S = StartGame;
// sgBackTxt and sgAchievementsTxt01 share entry 0 of the list. registerType walks this table too,
// so a label added here also becomes a scene field.
const std::array<LanguageLabel<S>, 7> kLabels = {{
    {"sgBackTxt", &S::sgBackTxt, &Lang::menuStart, 0},
    {"sgAchievementsTxt01", &S::sgAchievementsTxt01, &Lang::menuStart, 0},
    {"sgShopTxt", &S::sgShopTxt, &Lang::menuStart, 1},
    {"sgScoreTxt", &S::sgScoreTxt, &Lang::menuStart, 2},
    {"sgAchievementsTxt", &S::sgAchievementsTxt, &Lang::menuStart, 3},
    {"sgDayPremiaTxt", &S::sgDayPremiaTxt, &Lang::menuStart, 4},
    {"sgDayTxt", &S::sgDayTxt, &Lang::menuStart, 5},
}};

// The buttons of levels 2 to 7 and the pictures of levels 1 to 7, by level number.
constexpr std::array<Handle<Button> S::*, Scenes::kLevels + 1> kLevelButtons = {
    nullptr, nullptr, &S::loadLavel2, &S::loadLavel3, &S::loadLavel4, &S::loadLavel5, &S::loadLavel6, &S::loadLavel7,
};
// Indexed by level number, so entry 0 is a null filler that must not be applied to an object.
// Loops over this table start at 1.
constexpr std::array<Handle<Picture> S::*, Scenes::kLevels + 1> kLevelPictures = {
    nullptr,          &S::butBatleImg1, &S::butBatleImg2, &S::butBatleImg3,
    &S::butBatleImg4, &S::butBatleImg5, &S::butBatleImg6, &S::butBatleImg7,
};
// Indexed by calendar day, 1 to 7, with a null filler at 0.
constexpr std::array<Handle<SceneObject> S::*, RewardCalendar::kDays + 1> kClaimButtons = {
    nullptr,
    &S::butGetPremiaDay1,
    &S::butGetPremiaDay2,
    &S::butGetPremiaDay3,
    &S::butGetPremiaDay4,
    &S::butGetPremiaDay5,
    &S::butGetPremiaDay6,
    &S::butGetPremiaDay7,
};

}  // namespace

void StartGame::onStart() {
  // A level left from its pause or game-over panel leaves game time stopped.
  engine().setTimeScale(1.0f);
  // Has to come before the calls below, which read plresobj.
  Profile::LoadProfile();
  show(_bgLavel, true);
  show(_bgLoad, false);
  fillLabels();
  ServiceRecord::show(*this, plresobj);
  showCalendar();
  showLevelButtons();
}

void StartGame::fillLabels() {
  // Unset labels do not stop the screen; their number is logged once as information.
  std::size_t unset = fillLanguageLabels<S>(*this, kLabels, Languages::current());
  if (unset > 0) engine().log().info("StartGame: " + std::to_string(unset) + " level-select texts have no label");
}

// --- levels -------------------------------------------------------------------------------

void StartGame::showLevelButtons() {
  // By the rule in LevelButtons.h, three levels won makes the buttons of levels 2 to 4 pressable
  // and marks levels 1 to 3 as won.
  LevelButtons::Plan plan = LevelButtons::plan(plresobj.plObjGameLavel);
  // The size check guards the read of entry 1. The conditional yields a temporary string, which
  // the const reference keeps alive until the method ends.
  const std::string& wonPicture = butImgLavel.size() > 1 ? butImgLavel[1] : std::string();
  for (int level = 1; level <= LevelButtons::kLevels; ++level) {
    // The table has no button for level 1, so its null member pointer is tested before use;
    // applying it would be undefined behaviour.
    if (plan.pressable[level] && kLevelButtons[level]) {
      if (Button* button = (this->*kLevelButtons[level]).get()) button->clickable = true;
    }
    if (plan.won[level]) {
      if (Picture* picture = (this->*kLevelPictures[level]).get()) picture->image = wonPicture;
    }
  }
}

void StartGame::chooseLevel(int level) {
  // The level to go back to is noted only while no load is running. With level 2 stored, choosing
  // 3 and then 4 during the load keeps 2 as the level to restore.
  if (!loading_) levelBefore_ = plresobj.plObjGameLavelCur;
  plresobj.plObjGameLavelCur = level;
  Profile::SaveProfile();
  sceneID = Scenes::ofLevel(level);
  startLoadLavel();
}

// Also registered as an operation, so it can be started without chooseLevel and then loads
// whatever sceneID holds. A call during a running load only writes a log line.
void StartGame::startLoadLavel() {
  if (loading_) {
    engine().log().info("StartGame: a level is already loading");
    return;
  }
  show(_bgLavel, false);
  show(_bgLoad, true);
  startRoutine(AsyncLoad());
}

// Makes one pass of the loop per frame. A load that is already done at the first check skips the
// loop, and the panel is not updated at all.
Routine StartGame::AsyncLoad() {
  // Cleared again by loadFailedOnScreen. After a successful load it stays set, so a further start
  // is refused while this screen still exists.
  loading_ = true;
  // The pointer lives in the coroutine's frame, which keeps the load object alive between frames.
  std::shared_ptr<SceneLoad> load = engine().loadSceneInBackground(sceneID);
  while (!load->done()) {
    if (load->failed()) {
      engine().log().error("StartGame: level scene " + std::to_string(sceneID) + " could not be loaded; back to the levels");
      loadFailedOnScreen();
      co_return;
    }
    if (Label* label = loadLavelID.get()) label->text = std::to_string(plresobj.plObjGameLavelCur);
    // The bar is full at a progress of 0.9, so a progress of 0.45 gives a fill of 0.5 and the text
    // "50%".
    float fill = LoadingProgress::fill(load->progress());
    if (Picture* bar = loadingImg.get()) bar->fill = fill;
    if (Label* label = progressText.get()) label->text = LoadingProgress::percent(fill);
    // Hands control back to the engine until the next frame; without it the loop would hold up the
    // game until the load ended.
    co_await nextFrame();
  }
}

void StartGame::loadFailedOnScreen() {
  show(_bgLoad, false);
  show(_bgLavel, true);
  // Allows another level to be chosen from the panel just shown again.
  loading_ = false;
  // The choice is undone: the profile names the level it named before.
  int failed = plresobj.plObjGameLavelCur;
  // The failed level was copied out above because this line overwrites it, and the notice still
  // needs its number.
  plresobj.plObjGameLavelCur = levelBefore_;
  Profile::SaveProfile();
  if (Label* text = loadFailedText.get()) {
    std::string line = GameTexts::current().get("select.loadFailed");
    std::size_t at = line.find("{level}");
    // 7 is the length of "{level}". A text without that mark is shown unchanged.
    if (at != std::string::npos) line.replace(at, 7, std::to_string(failed));
    text->text = line;
  }
  // The notice appears even when the scene has no label for its text.
  show(loadFailed, true);
}

void StartGame::backMainMenu() { engine().loadScene(kMainMenuScene); }

// --- service record and calendar ----------------------------------------------------------

void StartGame::UpdateParamResource() { ServiceRecord::showStocks(*this, plresobj); }

// The day must be 1 to 7: the index is not checked, and entry 0 is null.
Handle<SceneObject>& StartGame::claimButton(int day) { return this->*kClaimButtons[static_cast<std::size_t>(day)]; }

// Can withdraw canClaimReward but does not raise it, so an offer needs the flag to be true on
// entry.
void StartGame::showCalendar() {
  Clock::TimePoint now = services().clock ? services().clock->now() : Clock().now();
  // A stored time that does not read gives infinity, which leads into the restart below.
  double hours = RewardCalendar::hoursSince(plresobj.plLastSession, now);
  ts = static_cast<float>(hours);
  // With limits of 24 and 48 hours, 50 hours restarts the cycle at day 1, 30 offers the next day
  // and 10 offers nothing. Exactly 24 or 48 still counts as in time.
  if (hours > claimDeadPremia) {
    RewardCalendar::restart(plresobj);
    // Saved before loading, as loading first would bring back the flags from before the restart.
    Profile::SaveProfile();
    Profile::LoadProfile();
  } else if (hours < claimCoolPrimia) {
    canClaimReward = false;
  }
  std::optional<int> day = canClaimReward ? RewardCalendar::claimableDay(plresobj) : std::nullopt;
  if (!day) {
    // Nothing to claim: also when the flags name no claimable day at all.
    canClaimReward = false;
    show(FormGetPremiaDay, false);
    return;
  }
  offer(*day);
}

// Records the day that claimDay will accept. Of the buttons not on offer, only day 1's is hidden
// here; the others stay as the scene has them.
void StartGame::offer(int day) {
  offeredDay_ = day;
  if (day == 1) {
    show(butGetPremiaDay1, true);
  } else {
    show(butGetPremiaDay1, false);
    show(claimButton(day), true);
  }
}

void StartGame::claimDay(int day) {
  // Pays once a visit, and only the day on offer.
  if (!canClaimReward || offeredDay_ != day) {
    engine().log().info("StartGame: no claim of day " + std::to_string(day) + " is offered");
    return;
  }
  Clock::TimePoint now = services().clock ? services().clock->now() : Clock().now();
  // The clock is asked again at the press: set back since the offer, the stored claim may
  // not be a day old any more, and a day is paid once a day, not once a visit.
  double hours = RewardCalendar::hoursSince(Profile::readStored().plLastSession, now);
  // Negating the comparison also refuses a value that is not a number. Only the lower limit is
  // checked again, so with a 48-hour limit an offer made at 47 hours can still be taken at 49.
  if (!(hours >= claimCoolPrimia)) {
    engine().log().info("StartGame: the claim of day " + std::to_string(day) +
                        " is not due by the clock now; nothing is paid");
    // The whole offer is withdrawn, so pressing again on this visit stops at the first check.
    canClaimReward = false;
    offeredDay_.reset();
    show(claimButton(day), false);
    show(FormGetPremiaDay, false);
    return;
  }
  // Paying changes only the profile in memory. The save that follows stores the gold and the claim
  // time together, and that stored time is what the check above reads on a later claim.
  RewardCalendar::claim(plresobj, day, now);
  Profile::SaveProfile();
  // The gold has changed, so the stock labels are written again.
  UpdateParamResource();
  canClaimReward = false;
  offeredDay_.reset();
  show(claimButton(day), false);
  show(FormGetPremiaDay, false);
}

// --- registration -------------------------------------------------------------------------

void StartGame::registerType(TypeRegistry& registry) {
  // The builder is kept in a variable so that loops can add the numbered fields between the
  // chained calls.
  TypeBuilder<S> type = registry.add<S>("StartGame");
  // The upper bound follows the scene number of the last level, so it moves along with kLevels.
  type.field("sceneID", &S::sceneID,
             {"scene loaded by the level choice", "", between(0, Scenes::ofLevel(Scenes::kLevels))})
      .field("_bgLavel", &S::_bgLavel, "the level-choice panel")
      .field("_bgLoad", &S::_bgLoad, "the loading panel")
      .field("loadLavelID", &S::loadLavelID, "the loading panel's level number")
      .field("loadingImg", &S::loadingImg, "the progress bar; its fill follows the load")
      .field("progressText", &S::progressText, "the progress in percent")
      .field("loadFailed", &S::loadFailed, "the notice that a chosen level could not be loaded")
      .field("loadFailedText", &S::loadFailedText, "its text, naming the level");
  // Starts at 2 because entries 0 and 1 of kLevelButtons are null and name no field.
  for (int level = 2; level <= LevelButtons::kLevels; ++level) {
    type.field("loadLavel" + std::to_string(level), kLevelButtons[static_cast<std::size_t>(level)],
               "level button, pressable once the level before is won");
  }
  type.field("butImgLavel", &S::butImgLavel, "pictures of a level button: entry 1 for a won level");
  for (int level = 1; level <= LevelButtons::kLevels; ++level) {
    type.field("butBatleImg" + std::to_string(level), kLevelPictures[static_cast<std::size_t>(level)],
               "picture on the level button");
  }
  // Field names come from the same table that fills the labels, so the two cannot drift apart.
  for (const LanguageLabel<S>& entry : kLabels) type.field(entry.field, entry.label, "label of a level-select text");
  type.field("imgBildungStateSC", &S::imgBildungStateSC,
             "10 building icons shown for standing buildings: farm, sawmill, market, quarry, tavern, mine, forge, "
             "fort, port, lighthouse")
      .field("txtResFermSC", &S::txtResFermSC)
      .field("txtResSamwillSC", &S::txtResSamwillSC)
      .field("txtResQuarrySC", &S::txtResQuarrySC)
      .field("txtResMineSC", &S::txtResMineSC)
      .field("txtResGoldSC", &S::txtResGoldSC)
      .field("imgTeamSC", &S::imgTeamSC, "picture of each tavern crew 0 to 5")
      .field("imgInfoTeamSC", &S::imgInfoTeamSC, "shows the hired crew's picture")
      .field("txtLavelSC", &S::txtLavelSC, "the next level to win")
      .state("lastBattleLavel", &S::lastBattleLavel, "levels won + 1, as txtLavelSC shows it")
      .field("txtSumDaysSC", &S::txtSumDaysSC)
      .field("txtSumDaysSC30", &S::txtSumDaysSC30)
      .field("txtNumTeamSC", &S::txtNumTeamSC)
      .field("txtDieEnemySC", &S::txtDieEnemySC, "enemy ships sunk below a hundred")
      .field("txtDieEnemySC100", &S::txtDieEnemySC100, "hundreds of enemy ships sunk")
      .field("txtCreateUnitSC50", &S::txtCreateUnitSC50)
      .field("txtDiePlayerSC", &S::txtDiePlayerSC)
      .field("resTxtAmmoWreckageMesh", &S::resTxtAmmoWreckageMesh)
      .field("resTxtAnchorWreckageMesh", &S::resTxtAnchorWreckageMesh)
      .field("resTxtBellWreckageMesh", &S::resTxtBellWreckageMesh)
      .field("resTxtButylkaWreckageMesh", &S::resTxtButylkaWreckageMesh)
      .field("resTxtLightWreckageMesh", &S::resTxtLightWreckageMesh)
      .field("resTxtParusWreckageMesh", &S::resTxtParusWreckageMesh)
      .field("resTxtSvitokWreckageMesh", &S::resTxtSvitokWreckageMesh)
      .field("resTxtTeledcopeWreckageMesh", &S::resTxtTeledcopeWreckageMesh)
      .field("resTxtWheelWreckageMesh", &S::resTxtWheelWreckageMesh)
      .field("FormGetPremiaDay", &S::FormGetPremiaDay, "the reward calendar form");
  // Registers butGetPremiaDay1 to butGetPremiaDay7, passing over the null entry 0.
  for (int day = 1; day <= RewardCalendar::kDays; ++day) {
    type.field("butGetPremiaDay" + std::to_string(day), kClaimButtons[static_cast<std::size_t>(day)],
               "claim button of the calendar day");
  }
  type.state("canClaimReward", &S::canClaimReward, "a claim may still be offered on this visit")
      .field("claimCoolPrimia", &S::claimCoolPrimia,
             {"time after a claim before the next is offered", "hours", atLeast(0)})
      .field("claimDeadPremia", &S::claimDeadPremia,
             {"time after a claim beyond which the cycle starts again at day 1", "hours", atLeast(0)})
      .state("ts", &S::ts, {"time since the last claim; infinite when it does not read", "hours"})
      .operation("loadLavel_1", &S::loadLavel_1)
      .operation("loadLavel_2", &S::loadLavel_2)
      .operation("loadLavel_3", &S::loadLavel_3)
      .operation("loadLavel_4", &S::loadLavel_4)
      .operation("loadLavel_5", &S::loadLavel_5)
      .operation("loadLavel_6", &S::loadLavel_6)
      .operation("loadLavel_7", &S::loadLavel_7)
      .operation("startLoadLavel", &S::startLoadLavel)
      .operation("backMainMenu", &S::backMainMenu)
      .operation("UpdateParamResource", &S::UpdateParamResource)
      .operation("GetPremiaDay1", &S::GetPremiaDay1)
      .operation("GetPremiaDay2", &S::GetPremiaDay2)
      .operation("GetPremiaDay3", &S::GetPremiaDay3)
      .operation("GetPremiaDay4", &S::GetPremiaDay4)
      .operation("GetPremiaDay5", &S::GetPremiaDay5)
      .operation("GetPremiaDay6", &S::GetPremiaDay6)
      .operation("GetPremiaDay7", &S::GetPremiaDay7);
}

}  // namespace bs
