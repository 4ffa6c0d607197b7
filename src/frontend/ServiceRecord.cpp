/*
 * Copies the stored profile onto the level-select screen, mostly by walking tables that pair a
 * screen member with a profile member. StartGame calls show once at its start and showStocks again
 * after a reward is paid. Data flows from profile to screen, except that show also trims the enemy
 * counter in the profile it is given.
 */
#include "frontend/ServiceRecord.h"

#include <array>
#include <climits>
#include <string>

#include "frontend/StartGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/WriteLabel.h"

namespace bs {

namespace {

using S = StartGame;
using P = PlResObj;

// The building flags in the order of the icons: farm, sawmill, market, quarry, tavern, mine,
// forge, fort, port, lighthouse.
constexpr std::array<int P::*, 10> kBuildings = {
    &P::plObjBildungFerm,   &P::plObjBildungSamwill, &P::plObjBildungMarket, &P::plObjBildungQuarry,
    &P::plObjBildungTaverna, &P::plObjBildungMine,    &P::plObjBildungForge,  &P::plObjBildungFort,
    &P::plObjBildungPort,   &P::plObjBildungMayak,
};

// Both halves are member pointers, so a table row names no particular screen or profile and can be
// constant.
struct Shown {
  Handle<Label> S::*label;
  int P::*value;
};

constexpr std::array<Shown, 5> kStocks = {{
    {&S::txtResFermSC, &P::plObjResFerm},
    {&S::txtResSamwillSC, &P::plObjResSamwill},
    {&S::txtResQuarrySC, &P::plObjResQuarry},
    {&S::txtResMineSC, &P::plObjResMine},
    {&S::txtResGoldSC, &P::plObjResGold},
}};

// Ammunition, anchor, bell, bottle, lantern, sail, scroll, telescope, ship's wheel.
constexpr std::array<Shown, 9> kWreckItems = {{
    {&S::resTxtAmmoWreckageMesh, &P::plObjResAmmoWreckage},
    {&S::resTxtAnchorWreckageMesh, &P::plObjResAnchorWreckage},
    {&S::resTxtBellWreckageMesh, &P::plObjResBellWreckage},
    {&S::resTxtButylkaWreckageMesh, &P::plObjResButylkaWreckage},
    {&S::resTxtLightWreckageMesh, &P::plObjResLightWreckage},
    {&S::resTxtParusWreckageMesh, &P::plObjResParusWreckage},
    {&S::resTxtSvitokWreckageMesh, &P::plObjResSvitokWreckage},
    {&S::resTxtTeledcopeWreckageMesh, &P::plObjResTeledcopeWreckage},
    {&S::resTxtWheelWreckageMesh, &P::plObjResWheelWreckage},
}};

}  // namespace

void ServiceRecord::showStocks(StartGame& screen, const PlResObj& profile) {
  for (const Shown& stock : kStocks) write(screen.*stock.label, profile.*stock.value);
}

void ServiceRecord::show(StartGame& screen, PlResObj& profile) {
  // Icons and flags are matched by position, so the scene's list must keep the order of
  // kBuildings. A shorter list just ends the loop early.
  for (std::size_t i = 0; i < kBuildings.size() && i < screen.imgBildungStateSC.size(); ++i) {
    SceneObject* icon = screen.imgBildungStateSC[i].get();
    // Icons are switched on here but not off.
    if (icon && profile.*kBuildings[i] == 1) icon->setActive(true);
  }
  showStocks(screen, profile);

  int crew = profile.plObjCurrentTeam;
  Picture* portrait = screen.imgInfoTeamSC.get();
  // The crew number comes from the profile and the pictures from the scene, so both limits are
  // checked before indexing. If either fails, the portrait stays as it was.
  if (portrait && crew >= 0 && crew < kCrews && crew < static_cast<int>(screen.imgTeamSC.size())) {
    portrait->image = screen.imgTeamSC[static_cast<std::size_t>(crew)];
  }

  // Three levels won shows level 4. INT_MAX is kept as it is, because adding one would overflow a
  // signed int.
  screen.lastBattleLavel = profile.plObjGameLavel == INT_MAX ? INT_MAX : profile.plObjGameLavel + 1;
  write(screen.txtLavelSC, screen.lastBattleLavel);
  write(screen.txtSumDaysSC30, profile.plSumDay30);
  write(screen.txtSumDaysSC, profile.plSumDay);
  write(screen.txtNumTeamSC, profile.plObjCurrentTeam);

  write(screen.txtDieEnemySC100, profile.plSumEnemyDie100);
  // Must come before the write below: a count of 250 is shown as 50. The hundreds label above has
  // its own counter, which this line does not change.
  profile.plSumEnemyDie %= kEnemiesPerBlock;
  write(screen.txtDieEnemySC, profile.plSumEnemyDie);

  write(screen.txtCreateUnitSC50, profile.plSumShipUnit50);
  write(screen.txtDiePlayerSC, profile.plSumPlayerDie);
  for (const Shown& item : kWreckItems) {
    // An item with a count of zero keeps the text the scene gave its label.
    if (profile.*item.value > 0) write(screen.*item.label, profile.*item.value);
  }
}

}  // namespace bs
