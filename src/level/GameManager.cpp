/*
 * Runs a level's day clock, pays out resource and wreck finds, and fills the level screen's
 * labels. Each frame moves TimeOfDay on and then sets the lamp, the sun and any requested find
 * panel from it and the open flags; a routine started in onStart completes the days. Days and
 * finds share one path: load the profile, change plresobj, save, refresh the stock labels. A find
 * starts with its open flag set, is paid once by its roll method, and ends in its close method,
 * which clears both flags and sets the time scale to 1. Static tables of member pointers drive
 * labels, daily production and wreck finds.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/BonusChoice.h"
#include "level/Stock.h"
#include "localization/Languages.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/GameServices.h"
#include "platform/services/GameSettings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WriteLabel.h"

namespace bs {

namespace {

// A label of the level screen and the entry of the language table it shows.
struct LanguageLabel {
  // The name registerType publishes the label under. It points at a string literal, so it stays
  // valid for the whole run.
  const char* field;
  // A pointer to member rather than a Handle, so one constant table serves whichever GameManager
  // it is applied to with this->*.
  Handle<Label> GameManager::*label;
  // Which of the language table's lists holds the text.
  std::vector<std::string> Lang::*list;
  // Zero-based position in that list. fillLanguageLabels checks it against the list's size, since
  // a translation may be shorter.
  std::size_t entry;
};

using G = GameManager;
// Read twice: by fillLanguageLabels for the texts and by registerType for the field names. Several
// labels may share one entry, as the ten "Txt01" building labels do with entry 3. The array size
// must follow the rows: too many rows do not compile, and too few leave null member pointers at
// the end that both readers would use.
const std::array<LanguageLabel, 62> kLanguageLabels = {{
    {"gmlFindResourceTxt", &G::gmlFindResourceTxt, &Lang::menuLavel, 0},
    {"gmlOpenChestTxt", &G::gmlOpenChestTxt, &Lang::menuLavel, 1},
    {"gmlGameOverTxt", &G::gmlGameOverTxt, &Lang::menuLavel, 2},
    {"gmlPauseTxt", &G::gmlPauseTxt, &Lang::menuLavel, 3},
    {"gmlVeryFarTxt", &G::gmlVeryFarTxt, &Lang::menuLavel, 4},
    {"gmlWarningDestroyTxt", &G::gmlWarningDestroyTxt, &Lang::menuLavel, 5},
    {"gmlWarningNotResurceTxt", &G::gmlWarningNotResurceTxt, &Lang::menuLavel, 6},
    {"gmlFinishActionMarketTxt", &G::gmlFinishActionMarketTxt, &Lang::menuLavel, 7},
    {"gmlWarningEnterResTxt", &G::gmlWarningEnterResTxt, &Lang::menuLavel, 8},
    {"gmlWarningHealthPlayerTxt", &G::gmlWarningHealthPlayerTxt, &Lang::menuLavel, 9},
    {"gmlWarningTeamExistTxt", &G::gmlWarningTeamExistTxt, &Lang::menuLavel, 10},
    {"gmlWarningPosPlayerToPort", &G::gmlWarningPosPlayerToPort, &Lang::menuLavel, 11},
    {"gmlOstBildBackTxt", &G::gmlOstBildBackTxt, &Lang::menuLavelOstrovBildung, 0},
    {"gmlOstBildTxt", &G::gmlOstBildTxt, &Lang::menuLavelOstrovBildung, 1},
    {"gmlOstBildFermTxt", &G::gmlOstBildFermTxt, &Lang::menuLavelOstrovBildung, 2},
    {"gmlOstBildSamvillTxt", &G::gmlOstBildSamvillTxt, &Lang::menuLavelOstrovBildung, 2},
    {"gmlOstBildMineTxt", &G::gmlOstBildMineTxt, &Lang::menuLavelOstrovBildung, 2},
    {"gmlOstBildFermTxt01", &G::gmlOstBildFermTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildSamvillTxt01", &G::gmlOstBildSamvillTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildMarketTxt01", &G::gmlOstBildMarketTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildQuarryTxt01", &G::gmlOstBildQuarryTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildTavernaTxt01", &G::gmlOstBildTavernaTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildMineTxt01", &G::gmlOstBildMineTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildForgeTxt01", &G::gmlOstBildForgeTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildFortTxt01", &G::gmlOstBildFortTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildPortTxt01", &G::gmlOstBildPortTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildMayakTxt01", &G::gmlOstBildMayakTxt01, &Lang::menuLavelOstrovBildung, 3},
    {"gmlOstBildFermTxt02", &G::gmlOstBildFermTxt02, &Lang::menuLavelOstrovBildung, 4},
    {"gmlOstBildSamvillTxt02", &G::gmlOstBildSamvillTxt02, &Lang::menuLavelOstrovBildung, 5},
    {"gmlOstBildMarketTxt02", &G::gmlOstBildMarketTxt02, &Lang::menuLavelOstrovBildung, 6},
    {"gmlOstBildQuarryTxt02", &G::gmlOstBildQuarryTxt02, &Lang::menuLavelOstrovBildung, 7},
    {"gmlOstBildTavernaTxt02", &G::gmlOstBildTavernaTxt02, &Lang::menuLavelOstrovBildung, 8},
    {"gmlOstBildMineTxt02", &G::gmlOstBildMineTxt02, &Lang::menuLavelOstrovBildung, 9},
    {"gmlOstBildForgeTxt02", &G::gmlOstBildForgeTxt02, &Lang::menuLavelOstrovBildung, 10},
    {"gmlOstBildFortTxt02", &G::gmlOstBildFortTxt02, &Lang::menuLavelOstrovBildung, 11},
    {"gmlOstBildPortTxt02", &G::gmlOstBildPortTxt02, &Lang::menuLavelOstrovBildung, 12},
    {"gmlOstBildMayakTxt02", &G::gmlOstBildMayakTxt02, &Lang::menuLavelOstrovBildung, 13},
    {"gmlOstBildMarketTxt", &G::gmlOstBildMarketTxt, &Lang::menuLavelOstrovBildung, 14},
    {"gmlOstBildQuarryTxt", &G::gmlOstBildQuarryTxt, &Lang::menuLavelOstrovBildung, 14},
    {"gmlOstBildTavernaTxt", &G::gmlOstBildTavernaTxt, &Lang::menuLavelOstrovBildung, 15},
    {"gmlOstBildForgeTxt", &G::gmlOstBildForgeTxt, &Lang::menuLavelOstrovBildung, 16},
    {"gmlOstBildFortTxt", &G::gmlOstBildFortTxt, &Lang::menuLavelOstrovBildung, 17},
    {"gmlOstBildPortTxt", &G::gmlOstBildPortTxt, &Lang::menuLavelOstrovBildung, 18},
    {"gmlOstBildMayakTxt", &G::gmlOstBildMayakTxt, &Lang::menuLavelOstrovBildung, 19},
    {"gmlOstMarketTxt", &G::gmlOstMarketTxt, &Lang::menuLavelOstrovMarket, 0},
    {"gmlOstMarketTxt01", &G::gmlOstMarketTxt01, &Lang::menuLavelOstrovMarket, 1},
    {"gmlOstMarketTxt02", &G::gmlOstMarketTxt02, &Lang::menuLavelOstrovMarket, 2},
    {"gmlOstMarketTxt03", &G::gmlOstMarketTxt03, &Lang::menuLavelOstrovMarket, 3},
    {"gmlOstTavernaTxt", &G::gmlOstTavernaTxt, &Lang::menuLavelOstrovTeams, 0},
    {"gmlOstTavernaTxt01", &G::gmlOstTavernaTxt01, &Lang::menuLavelOstrovTeams, 1},
    {"gmlOstTavernaTxt02", &G::gmlOstTavernaTxt02, &Lang::menuLavelOstrovTeams, 2},
    {"gmlOstTavernaTxt03", &G::gmlOstTavernaTxt03, &Lang::menuLavelOstrovTeams, 3},
    {"gmlOstTavernaTxt04", &G::gmlOstTavernaTxt04, &Lang::menuLavelOstrovTeams, 4},
    {"gmlOstTavernaTxt05", &G::gmlOstTavernaTxt05, &Lang::menuLavelOstrovTeams, 5},
    {"gmlOstPortTxt", &G::gmlOstPortTxt, &Lang::menuLavelOstrovUnitShip, 0},
    {"gmlOstPortTxt01", &G::gmlOstPortTxt01, &Lang::menuLavelOstrovUnitShip, 1},
    {"gmlOstPortTxt02", &G::gmlOstPortTxt02, &Lang::menuLavelOstrovUnitShip, 2},
    {"gmlOstPortTxt03", &G::gmlOstPortTxt03, &Lang::menuLavelOstrovUnitShip, 3},
    {"gmlOstPortTxt04", &G::gmlOstPortTxt04, &Lang::menuLavelOstrovUnitShip, 4},
    {"gmlOstPortTxt05", &G::gmlOstPortTxt05, &Lang::menuLavelOstrovUnitShip, 5},
    {"gmlOstPortTxt06", &G::gmlOstPortTxt06, &Lang::menuLavelOstrovUnitShip, 6},
    {"gmlOstPortTxt07", &G::gmlOstPortTxt07, &Lang::menuLavelOstrovUnitShip, 7},
}};

// A building's flag and the stock it raises by 5 each day while it stands.
struct DailyProduct {
  // Compared with exactly 1 in produceDaily, so this is read as a flag and not as a number of
  // buildings.
  int PlResObj::*building;
  int PlResObj::*stock;
};
constexpr int kDailyAmount = 5;  // units of the resource per producing building per day
// Four buildings raise the stock that shares their name; the market is the exception and raises
// gold. A further producer needs a row here and a larger array size, and no change to
// produceDaily.
constexpr std::array<DailyProduct, 5> kDailyProducts = {{
    {&PlResObj::plObjBildungFerm, &PlResObj::plObjResFerm},
    {&PlResObj::plObjBildungSamwill, &PlResObj::plObjResSamwill},
    {&PlResObj::plObjBildungMarket, &PlResObj::plObjResGold},
    {&PlResObj::plObjBildungQuarry, &PlResObj::plObjResQuarry},
    {&PlResObj::plObjBildungMine, &PlResObj::plObjResMine},
}};

constexpr int kDaysPerBlock = 30;  // plSumDay rolls into plSumDay30 every this many days

}  // namespace

// --- level start and the frame -----------------------------------------------------------

void GameManager::onStart() {
  // An identifier set on the component wins; the one in the settings only fills a gap, and without
  // settings it stays empty.
  if (leaderboard.empty() && services().settings) leaderboard = services().settings->leaderboardId;
  // Both copies start from the scene's TimeOfDay, so the first advanceClock sees no outside change
  // and the level can begin at any part of the day.
  clock_ = TimeOfDay;
  clockShown_ = TimeOfDay;
  startRoutine(dayRoutine());
  engine().setTimeScale(1.0f);  // a level never starts paused
  // The wreck-find panel is not among these: it is left as the scene has it.
  for (const Handle<SceneObject>* hidden : {&MenuFindResource, &pausedUI, &resFermImg, &resQuarryImg, &resMineImg,
                                             &resGoldImg}) {
    show(*hidden, false);
  }
  // Must be taken before any wreck is opened: RandomRerourceWreckage overwrites the picture, and
  // CloseMenuFindResourseWreckage puts this image back.
  if (Picture* picture = _imgWreckageRes.get()) unopenedWreckImage_ = picture->image;
  // The texts are written once here, not every frame, so a change of language during the level
  // does not reach them through onFrame.
  fillLanguageLabels();
}

// The clock goes first so that the lamp and the sun both use this frame's TimeOfDay. The panels
// are shown again on every frame while their flag is set, so hiding a panel without clearing its
// flag lasts only until the next frame.
void GameManager::onFrame() {
  advanceClock();
  followLamp();
  turnSun();
  if (_openMenuFindResource) show(MenuFindResource, true);
  if (_openMenuFindWreckage) show(MenuFindWreckage, true);
}

// Checks for a finished day after each one-second wait instead of in onFrame, so TimeOfDay can
// stand a little above 1 before the day is completed. The co_await is what hands control back;
// without it the loop would never end.
Routine GameManager::dayRoutine() {
  for (;;) {
    co_await waitSeconds(1.0);
    CheckTimeOfDay();
  }
}

// Keeps the running sum in clock_ and hands TimeOfDay a float copy of it. clockShown_ remembers
// the copy last handed out, and a difference between it and TimeOfDay means that someone else has
// set the time, which then becomes the new starting point.
void GameManager::advanceClock() {
  // Written as a negated comparison so that NaN is refused along with zero and negative values;
  // the second test refuses infinity. Dividing by zero below would make the clock infinite or NaN,
  // and a negative duration would run it backwards.
  if (!(DayDuration > 0.0f) || !std::isfinite(DayDuration)) {
    badDay_.write(engine().log(), "GameManager: DayDuration " + std::to_string(DayDuration) +
                                      " is not a positive number of seconds; the clock stands still");
    return;
  }
  // A script or another component may have set TimeOfDay since the last frame.
  if (TimeOfDay != clockShown_) clock_ = TimeOfDay;
  // The step is the part of a day that this frame covers: with DayDuration 100 and a frame of 0.02
  // s it is 0.0002. Nothing wraps at 1 here; completeDay takes the whole day off.
  clock_ += static_cast<double>(time().deltaTime) / DayDuration;
  TimeOfDay = static_cast<float>(clock_);
  // Copied from the rounded TimeOfDay, not from clock_, so that the exact comparison in the next
  // frame holds when nobody has touched the value.
  clockShown_ = TimeOfDay;
}

// At TimeOfDay 0.05 the lamp is on, at 0.3 off and at 0.5 on again. A value just above 1, before
// the day is completed, still counts as night, so the lamp does not flicker at the rollover.
void GameManager::followLamp() {
  // With the flag off the lamp is left as it is, not switched off, and a missing lamp is not
  // reported.
  if (!_jobLightMayak) return;
  SceneObject* lamp = LightMayakLamp.get();
  if (!lamp) {
    noLamp_.write(engine().log(), "GameManager: no LightMayakLamp in the scene; the lamp is not switched");
    return;
  }
  // Lit through the night and the dawn; both bounds belong to the lit side.
  lamp->setActive(TimeOfDay <= 0.1f || TimeOfDay >= 0.5f);
}

void GameManager::turnSun() {
  SceneObject* sun = _transformSun.get();
  if (!sun) {
    noSun_.write(engine().log(), "GameManager: no _transformSun in the scene; the sun is not turned");
    return;
  }
  sun->transform().setLocalEulerAngles({TimeOfDay * 360.0f, 180.0f, 0.0f});
}

// Walks the whole table and carries on past labels that the scene lacks, counting them for a
// single log line at the end.
void GameManager::fillLanguageLabels() {
  const Lang& table = Languages::current();
  int missing = 0;
  for (const LanguageLabel& entry : kLanguageLabels) {
    // The member pointer picks the Handle of this instance, and get() gives null when there is no
    // label behind it.
    Label* label = (this->*entry.label).get();
    if (!label) {
      ++missing;
      continue;
    }
    const std::vector<std::string>& list = table.*entry.list;
    // An entry beyond the end of the list gives an empty text instead of a read out of bounds.
    label->text = entry.entry < list.size() ? list[entry.entry] : std::string();
  }
  // Logged as information only, since a scene may leave out labels it does not use.
  if (missing > 0) {
    engine().log().info("GameManager: " + std::to_string(missing) + " of " + std::to_string(kLanguageLabels.size()) +
                        " level-screen texts have no label in this scene");
  }
}

// --- the day rollover ---------------------------------------------------------------------

// One check completes at most one day.
void GameManager::CheckTimeOfDay() {
  // A clock at 2.5 therefore needs two checks: the first leaves 1.5, the second 0.5. Each
  // completed day gets its own count, salute and production.
  if (TimeOfDay < 1.0f) return;
  completeDay();
}

// Moves the clock back by one day, then counts the day, reports it, fires the salute and adds the
// production. The profile is loaded before the first change to plresobj and saved after the last
// one, so a new daily effect on the profile belongs between the two calls.
void GameManager::completeDay() {
  TimeOfDay -= 1.0f;  // the fraction beyond the day carries over
  // The running sum and the remembered copy must fall together with TimeOfDay. If clock_ kept the
  // day, the next advanceClock would put TimeOfDay back above 1 and the same day would be
  // completed again.
  clock_ -= 1.0;
  clockShown_ = TimeOfDay;
  // This is the level's own day number, kept apart from the profile's counters, which are changed
  // after the load.
  sumDay = Stock::add(sumDay, 1);

  Profile::LoadProfile();
  plresobj.plSumDay = Stock::add(plresobj.plSumDay, 1);
  plresobj.plSumDayAll = Stock::add(plresobj.plSumDayAll, 1);
  // Taken over whether or not a player is signed in; only the report below depends on that.
  AllDaySumLB = plresobj.plSumDayAll;
  LeaderboardReport& report = leaderboardReport();
  if (report.signedIn()) report.reportScore(AllDaySumLB, leaderboard, ScoreKind::Days);
  // plSumDay counts the days within a block: when it goes from 29 to 30, plSumDay30 gains one and
  // plSumDay returns to 0. plSumDayAll is never reduced.
  if (plresobj.plSumDay % kDaysPerBlock == 0) {
    plresobj.plSumDay30 = Stock::add(plresobj.plSumDay30, 1);
    plresobj.plSumDay %= kDaysPerBlock;
  }
  write(txtSumDay, std::to_string(sumDay));  // not reduced at 30: the screen counts on

  SceneObject* salute = runSalut.prototype();
  SceneObject* place = posRunSalut.get();
  // Both the template and the place are needed to spawn; when either is missing the day still
  // counts and still produces.
  if (salute && place) {
    scene().spawn(*salute, place->transform().position(), place->transform().rotation());
  } else {
    noSalute_.write(engine().log(), "GameManager: no runSalut template or posRunSalut; days pass without a salute");
  }

  // Has to run before the save, or the day's goods would not be in it, and before the refresh,
  // which prints the new stocks.
  produceDaily();
  Profile::SaveProfile();
  RefreshResourceLabels();
}

// Changes plresobj only; loading, saving and refreshing the labels are left to completeDay. With
// only the farm and mine flags at 1, those two stocks are raised and the other three stay as they
// are.
void GameManager::produceDaily() {
  for (const DailyProduct& product : kDailyProducts) {
    // Exactly 1: any other value of a flag produces nothing.
    if (plresobj.*product.building == 1) plresobj.*product.stock = Stock::add(plresobj.*product.stock, kDailyAmount);
  }
}

// Prints plresobj as it stands, without loading the profile. The labels do not follow the stocks
// by themselves, so code that changes a stock has to call this afterwards.
void GameManager::RefreshResourceLabels() {
  write(txtFermPlayer, std::to_string(plresobj.plObjResFerm));
  write(txtSamwillPlayer, std::to_string(plresobj.plObjResSamwill));
  write(txtQuarryPlayer, std::to_string(plresobj.plObjResQuarry));
  write(txtMinePlayer, std::to_string(plresobj.plObjResMine));
  write(txtGoldPlayer, std::to_string(plresobj.plObjResGold));
}

// Saves without the load that completeDay and the two find methods do first. It neither leaves the
// level nor changes the time scale.
void GameManager::QuitFromLavel() { Profile::SaveProfile(); }

// Picks the receiver of scores in order of preference: the one set on this object, then the game
// service, then the member leaderboardStandIn_. Because the last is always there, callers get a
// reference and need no null check.
LeaderboardReport& GameManager::leaderboardReport() {
  if (leaderboardReport_) return *leaderboardReport_;
  if (services().gameServices) return *services().gameServices;
  // The log is handed over on each use, before the object is returned, so that it has one by the
  // time the caller reports.
  leaderboardStandIn_.setLog(services().log);
  return leaderboardStandIn_;
}

// --- the finds ----------------------------------------------------------------------------

int GameManager::roll(int low, int high) {
  Random* random = services().random;
  if (!random) {
    noRandom_.write(engine().log(), "GameManager: no random service; finds roll their lowest amounts");
    return low;
  }
  // A forced result (tests, scripts) outside the range is held to it, as a real roll would be.
  return std::clamp(random->range(low, high + 1), low, high);
}

// Pays the find in two parts: timber always, and one bonus picked from farm, quarry, mine and
// gold. All four are rolled and kept in their fields, but only the winner reaches the stock. Rolls
// of 2, 1, 1 and 3 make gold the bonus, so gold rises by 3 and its picture is shown.
void GameManager::RandomRerource() {
  // Only a find that a pickup opened pays, and only once, however often the button is pressed.
  if (!_openMenuFindResource || resourceFindPaid_) {
    engine().log().info("GameManager: no unopened resource find; RandomRerource pays nothing");
    return;
  }
  // Set before the payment and cleared only by CloseMenuFindResourse, so further presses on the
  // same open panel stop at the test above.
  resourceFindPaid_ = true;
  Profile::LoadProfile();
  resSamwillPlayer = roll(2, 3);
  resFermPlayer = roll(1, 2);
  resQuarryPlayer = roll(1, 1);
  resMinePlayer = roll(1, 2);
  resGoldPlayer = roll(1, 3);
  // This order of farm, quarry, mine and gold is shared by the pictures and stocks arrays below.
  // The winning index is used in all three, so a change of order in one must be made in the
  // others. Timber is left out because it is always paid.
  valRes = {resFermPlayer, resQuarryPlayer, resMinePlayer, resGoldPlayer};
  std::size_t bonus = BonusChoice::firstLargest(valRes);

  write(curResourceSamwill, std::to_string(resSamwillPlayer));
  write(curResourceRandom, std::to_string(valRes[bonus]));
  const std::array<Handle<SceneObject>*, 4> pictures = {&resFermImg, &resQuarryImg, &resMineImg, &resGoldImg};
  // Shows the winner's picture and hides the other three in one pass, so that a picture from an
  // earlier find does not stay on.
  for (std::size_t i = 0; i < pictures.size(); ++i) show(*pictures[i], i == bonus);
  constexpr std::array<int PlResObj::*, 4> stocks = {&PlResObj::plObjResFerm, &PlResObj::plObjResQuarry,
                                                     &PlResObj::plObjResMine, &PlResObj::plObjResGold};
  plresobj.*stocks[bonus] = Stock::add(plresobj.*stocks[bonus], valRes[bonus]);
  plresobj.plObjResSamwill = Stock::add(plresobj.plObjResSamwill, resSamwillPlayer);
  Profile::SaveProfile();
  RefreshResourceLabels();
}

namespace {
// A wreck-find candidate: its roll's range and, when it wins, the stock it raises. The
// first four credit their roll; the nine wreck items credit their per-kind amount.
struct WreckCandidate {
  // Both bounds are included, as roll takes them.
  int low;
  int high;
  int PlResObj::*stock;
  // Where the roll is kept. These values decide which candidate wins, even for the wreck items,
  // whose roll is not what gets paid.
  int GameManager::*rolled;
  int GameManager::*amount;  // null: the roll itself is credited
};
// A row's position is also its index in valResWreckage and in resWreckageImg, so moving a row
// means moving its image name too. The first wreck item stands at index 4, which the roll loop
// relies on for the place of the gold roll. Only the last four rows can roll an 8.
const std::array<WreckCandidate, 13> kWreckCandidates = {{
    {4, 7, &PlResObj::plObjResSamwill, &G::resSamwillPlayer, nullptr},
    {3, 5, &PlResObj::plObjResFerm, &G::resFermPlayer, nullptr},
    {3, 6, &PlResObj::plObjResQuarry, &G::resQuarryPlayer, nullptr},
    {3, 6, &PlResObj::plObjResMine, &G::resMinePlayer, nullptr},
    {3, 7, &PlResObj::plObjResAmmoWreckage, &G::resAmmoWreckageRandom, &G::resAmmoWreckage},
    {3, 7, &PlResObj::plObjResAnchorWreckage, &G::resAnchorWreckageRandom, &G::resAnchorWreckage},
    {3, 7, &PlResObj::plObjResBellWreckage, &G::resBellWreckageRandom, &G::resBellWreckage},
    {3, 7, &PlResObj::plObjResButylkaWreckage, &G::resButylkaWreckageRandom, &G::resButylkaWreckage},
    {3, 7, &PlResObj::plObjResLightWreckage, &G::resLightWreckageRandom, &G::resLightWreckage},
    {3, 8, &PlResObj::plObjResParusWreckage, &G::resParusWreckageRandom, &G::resParusWreckage},
    {3, 8, &PlResObj::plObjResSvitokWreckage, &G::resSvitokWreckageRandom, &G::resSvitokWreckage},
    {3, 8, &PlResObj::plObjResTeledcopeWreckage, &G::resTeledcopeWreckageRandom, &G::resTeledcopeWreckage},
    {3, 8, &PlResObj::plObjResWheelWreckage, &G::resWheelWreckageRandom, &G::resWheelWreckage},
}};
}  // namespace

// Gold is always paid, and one of the 13 candidates is added to it. If the bell rolls 7 and all
// others stay at 6 or below, index 6 wins: the picture becomes resWreckageImg[6] and the bell
// stock rises by resBellWreckage, not by 7. If the mine wins with 6, the ore stock rises by 6
// itself.
void GameManager::RandomRerourceWreckage() {
  if (!_openMenuFindWreckage || wreckFindPaid_) {
    engine().log().info("GameManager: no unopened wreck find; RandomRerourceWreckage pays nothing");
    return;
  }
  // Held until CloseMenuFindResourseWreckage clears it, so one wreck pays once.
  wreckFindPaid_ = true;
  Profile::LoadProfile();
  // Rolled in this order: sawmill, farm, quarry, mine, gold, then the nine wreck items.
  for (std::size_t i = 0; i < kWreckCandidates.size(); ++i) {
    // Gold is drawn between the mine and the first wreck item to keep the stated order of rolls;
    // moving it would hand different random results to the items after it. It has no row in the
    // table because it does not compete.
    if (i == 4) resGoldPlayer = roll(4, 8);
    this->*kWreckCandidates[i].rolled = roll(kWreckCandidates[i].low, kWreckCandidates[i].high);
  }
  // Sized from the table first, so that the indexed writes in the next loop stay inside the list.
  valResWreckage.assign(kWreckCandidates.size(), 0);
  for (std::size_t i = 0; i < kWreckCandidates.size(); ++i) valResWreckage[i] = this->*kWreckCandidates[i].rolled;
  std::size_t bonus = BonusChoice::firstLargest(valResWreckage);

  write(curResourceGoldWreckage, std::to_string(resGoldPlayer));
  // With no picture, or an image list too short for the winning index, only the image change is
  // skipped; the payment below goes ahead.
  if (Picture* picture = _imgWreckageRes.get(); picture && bonus < resWreckageImg.size()) {
    picture->image = resWreckageImg[bonus];
  }
  const WreckCandidate& winner = kWreckCandidates[bonus];
  // The same number goes to the stock and to the label, so the screen shows what was paid even
  // where it differs from the roll.
  int credited = winner.amount ? this->*winner.amount : valResWreckage[bonus];
  plresobj.*winner.stock = Stock::add(plresobj.*winner.stock, credited);
  write(curResourceRandomWreckage, std::to_string(credited));
  plresobj.plObjResGold = Stock::add(plresobj.plObjResGold, resGoldPlayer);
  Profile::SaveProfile();
  RefreshResourceLabels();
}

// Clearing the open flag is what keeps the panel closed, as onFrame would otherwise show it again.
// Clearing the paid flag readies the next find. Closing before RandomRerource was called gives up
// the payment, because that method then finds no open find.
void GameManager::CloseMenuFindResourse() {
  _openMenuFindResource = false;
  resourceFindPaid_ = false;
  show(MenuFindResource, false);
  engine().setTimeScale(1.0f);
}

// Works like CloseMenuFindResourse for the wreck find, and also undoes what the roll wrote on the
// panel. The two finds have separate flags, so closing one leaves the other's state alone, though
// both set the time scale.
void GameManager::CloseMenuFindResourseWreckage() {
  _openMenuFindWreckage = false;
  wreckFindPaid_ = false;
  show(MenuFindWreckage, false);
  // The next wreck is a mystery again until it is opened.
  if (Picture* picture = _imgWreckageRes.get()) picture->image = unopenedWreckImage_;
  write(curResourceGoldWreckage, "");
  write(curResourceRandomWreckage, "");
  engine().setTimeScale(1.0f);
}

// Reads the nine wreck stocks from the freshly loaded profile and uncovers each item with a count
// above 0. It only ever hides covers: for a count of 0 the cover is left in whatever state it has.
void GameManager::SelectWreckageFromMeshok() {
  Profile::LoadProfile();
  const std::array<std::pair<int PlResObj::*, Handle<SceneObject>*>, 9> items = {{
      {&PlResObj::plObjResAmmoWreckage, &resAmmoWreckageMeshOff},
      {&PlResObj::plObjResAnchorWreckage, &resAnchorWreckageMeshOff},
      {&PlResObj::plObjResBellWreckage, &resBellWreckageMeshOff},
      {&PlResObj::plObjResButylkaWreckage, &resButylkaWreckageMeshOff},
      {&PlResObj::plObjResLightWreckage, &resLightWreckageMeshOff},
      {&PlResObj::plObjResParusWreckage, &resParusWreckageMeshOff},
      {&PlResObj::plObjResSvitokWreckage, &resSvitokWreckageMeshOff},
      {&PlResObj::plObjResTeledcopeWreckage, &resTeledcopeWreckageMeshOff},
      {&PlResObj::plObjResWheelWreckage, &resWheelWreckagMeshOff},
  }};
  for (const auto& [count, cover] : items) {
    if (plresobj.*count > 0) show(*cover, false);
  }
}

// --- registration -------------------------------------------------------------------------

void GameManager::registerType(TypeRegistry& registry) {
  TypeBuilder<GameManager> type = registry.add<GameManager>("GameManager");
  type.field("_transformSun", &G::_transformSun, "the sun, turned every frame: pitch with the day, yaw 180")
      .field("TimeOfDay", &G::TimeOfDay,
             {"part of the current day that has passed; a day is complete when it reaches 1", "fraction", atLeast(0)})
      .field("LightMayakLamp", &G::LightMayakLamp, "the lighthouse lamp, lit at night while it follows the day")
      .field("_jobLightMayak", &G::_jobLightMayak, "whether the lamp follows the time of day (the lighthouse stands)")
      .field("DayDuration", &G::DayDuration, {"game time of one day", "s", above(0)})
      .field("sumDay", &G::sumDay, {"day number shown on the level screen", "count", atLeast(0)})
      .field("leaderboard", &G::leaderboard,
             "leaderboard that receives the all-time day count; empty: the one in the settings")
      .field("AllDaySumLB", &G::AllDaySumLB,
             {"all-time day count last reported to the leaderboard", "count", atLeast(0)})
      .field("runSalut", &G::runSalut, "salute spawned at each completed day")
      .field("posRunSalut", &G::posRunSalut, "where the salute is spawned, position and rotation")
      .field("txtSumDay", &G::txtSumDay, "label showing the day number")
      // The count has no floor or ceiling: sinkings and ambushes move it freely.
      .field("curEnemyShip", &G::curEnemyShip, {"enemy ships counted in the level", "count"})
      .field("maxEnemyShip", &G::maxEnemyShip,
             {"limit the spawner and the sinkings compare the count with", "count", atLeast(0)})
      .field("enemySpawner", &G::enemySpawner, "the level's enemy spawner")
      .field("txtSamwillPlayer", &G::txtSamwillPlayer, "label of the timber stock")
      .field("txtFermPlayer", &G::txtFermPlayer, "label of the farm produce stock")
      .field("txtQuarryPlayer", &G::txtQuarryPlayer, "label of the stone stock")
      .field("txtMinePlayer", &G::txtMinePlayer, "label of the ore stock")
      .field("txtGoldPlayer", &G::txtGoldPlayer, "label of the gold stock")
      .field("pausedUI", &G::pausedUI, "the pause panel");
  // Registers the 62 labels from the same table that fills them, so a new row there is enough for
  // a label to be both published and given its text.
  for (const LanguageLabel& entry : kLanguageLabels) {
    type.field(entry.field, entry.label, "level-screen label filled from the language table at level start");
  }
  type.field("MenuFindResource", &G::MenuFindResource, "the resource-find panel")
      .field("MenuFindWreckage", &G::MenuFindWreckage, "the wreck-find panel")
      .field("_openMenuFindResource", &G::_openMenuFindResource, "set by a resource pickup to ask for its panel")
      .field("_openMenuFindWreckage", &G::_openMenuFindWreckage, "set by a wreck pickup to ask for its panel")
      .field("resFermImg", &G::resFermImg, "resource find: picture shown when farm produce is the bonus")
      .field("resQuarryImg", &G::resQuarryImg, "resource find: picture shown when stone is the bonus")
      .field("resMineImg", &G::resMineImg, "resource find: picture shown when ore is the bonus")
      .field("resGoldImg", &G::resGoldImg, "resource find: picture shown when gold is the bonus")
      .field("curResourceSamwill", &G::curResourceSamwill, "resource find: label of the timber share")
      .field("curResourceRandom", &G::curResourceRandom, "resource find: label of the bonus amount")
      .field("curResourceGoldWreckage", &G::curResourceGoldWreckage, "wreck find: label of the gold share")
      .field("curResourceRandomWreckage", &G::curResourceRandomWreckage, "wreck find: label of the amount credited")
      .field("_imgWreckageRes", &G::_imgWreckageRes, "wreck find: picture of the bonus")
      .field("resWreckageImg", &G::resWreckageImg, "wreck find: image names of the 13 candidates, in candidate order")
      .field("resSamwillPlayer", &G::resSamwillPlayer, {"timber amount of the last roll", "count", atLeast(0)})
      .field("resFermPlayer", &G::resFermPlayer, {"farm produce amount of the last roll", "count", atLeast(0)})
      .field("resQuarryPlayer", &G::resQuarryPlayer, {"stone amount of the last roll", "count", atLeast(0)})
      .field("resMinePlayer", &G::resMinePlayer, {"ore amount of the last roll", "count", atLeast(0)})
      .field("resGoldPlayer", &G::resGoldPlayer, {"gold amount of the last roll", "count", atLeast(0)})
      .field("resAmmoWreckageRandom", &G::resAmmoWreckageRandom,
             {"ammunition: last wreck-find roll", "count", atLeast(0)})
      .field("resAnchorWreckageRandom", &G::resAnchorWreckageRandom,
             {"anchor: last wreck-find roll", "count", atLeast(0)})
      .field("resBellWreckageRandom", &G::resBellWreckageRandom, {"bell: last wreck-find roll", "count", atLeast(0)})
      .field("resButylkaWreckageRandom", &G::resButylkaWreckageRandom,
             {"bottle: last wreck-find roll", "count", atLeast(0)})
      .field("resLightWreckageRandom", &G::resLightWreckageRandom,
             {"lantern: last wreck-find roll", "count", atLeast(0)})
      .field("resParusWreckageRandom", &G::resParusWreckageRandom, {"sail: last wreck-find roll", "count", atLeast(0)})
      .field("resSvitokWreckageRandom", &G::resSvitokWreckageRandom,
             {"scroll: last wreck-find roll", "count", atLeast(0)})
      .field("resTeledcopeWreckageRandom", &G::resTeledcopeWreckageRandom,
             {"telescope: last wreck-find roll", "count", atLeast(0)})
      .field("resWheelWreckageRandom", &G::resWheelWreckageRandom,
             {"ship's wheel: last wreck-find roll", "count", atLeast(0)})
      .field("resAmmoWreckage", &G::resAmmoWreckage,
             {"ammunition credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resAnchorWreckage", &G::resAnchorWreckage,
             {"anchor credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resBellWreckage", &G::resBellWreckage,
             {"bell credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resButylkaWreckage", &G::resButylkaWreckage,
             {"bottle credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resLightWreckage", &G::resLightWreckage,
             {"lantern credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resParusWreckage", &G::resParusWreckage,
             {"sail credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resSvitokWreckage", &G::resSvitokWreckage,
             {"scroll credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resTeledcopeWreckage", &G::resTeledcopeWreckage,
             {"telescope credited when it wins a wreck find", "count", between(0, 1000)})
      .field("resWheelWreckage", &G::resWheelWreckage,
             {"ship's wheel credited when it wins a wreck find", "count", between(0, 1000)})
      .field("valRes", &G::valRes,
             {"resource-find candidates of the last roll: farm, quarry, mine, gold", "count", atLeast(0)})
      .field("valResWreckage", &G::valResWreckage,
             {"wreck-find candidates of the last roll, in candidate order", "count", atLeast(0)})
      .field("resAmmoWreckageMeshOff", &G::resAmmoWreckageMeshOff,
             "wreck bag: cover over the ammunition, hidden once it is owned")
      .field("resAnchorWreckageMeshOff", &G::resAnchorWreckageMeshOff,
             "wreck bag: cover over the anchor, hidden once it is owned")
      .field("resBellWreckageMeshOff", &G::resBellWreckageMeshOff,
             "wreck bag: cover over the bell, hidden once it is owned")
      .field("resButylkaWreckageMeshOff", &G::resButylkaWreckageMeshOff,
             "wreck bag: cover over the bottle, hidden once it is owned")
      .field("resLightWreckageMeshOff", &G::resLightWreckageMeshOff,
             "wreck bag: cover over the lantern, hidden once it is owned")
      .field("resParusWreckageMeshOff", &G::resParusWreckageMeshOff,
             "wreck bag: cover over the sail, hidden once it is owned")
      .field("resSvitokWreckageMeshOff", &G::resSvitokWreckageMeshOff,
             "wreck bag: cover over the scroll, hidden once it is owned")
      .field("resTeledcopeWreckageMeshOff", &G::resTeledcopeWreckageMeshOff,
             "wreck bag: cover over the telescope, hidden once it is owned")
      .field("resWheelWreckagMeshOff", &G::resWheelWreckagMeshOff,
             "wreck bag: cover over the ship's wheel, hidden once it is owned")
      .operation("CheckTimeOfDay", &G::CheckTimeOfDay)
      .operation("PlusEnemyShip", &G::PlusEnemyShip)
      .operation("MinusEnemyShip", &G::MinusEnemyShip)
      .operation("QuitFromLavel", &G::QuitFromLavel)
      .operation("RandomRerource", &G::RandomRerource)
      .operation("RandomRerourceWreckage", &G::RandomRerourceWreckage)
      .operation("CloseMenuFindResourse", &G::CloseMenuFindResourse)
      .operation("CloseMenuFindResourseWreckage", &G::CloseMenuFindResourseWreckage)
      .operation("SelectWreckageFromMeshok", &G::SelectWreckageFromMeshok);
}

}  // namespace bs
