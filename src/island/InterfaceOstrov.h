#pragma once

#include "ads/RewardedAdvert.h"
#include "island/BuildingList.h"
#include "island/IslandBuildings.h"
#include "island/IslandScreen.h"
#include "island/LevelExit.h"
#include "island/MarketPanel.h"
#include "island/Port.h"
#include "island/PortEscort.h"
#include "island/RewardedVideo.h"
#include "island/ShipServices.h"
#include "island/TavernPanel.h"
#include "level/IslandInterface.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs {

class TypeRegistry;

// The home island of a level as scene files, templates and scripts know it: every field and
// operation under its registered name. Each concern is a plain class that holds its scene
// references and its rules; an operation forwards to it in one step, passing what it shares
// with the others (the scene, the IslandScreen, the berths). The concerns are bases, not
// members, so that their references stay fields of this type, as the registry, scripts and
// tests name them (island.butBildungScroll).
//   IslandScreen     what they all show on: stock labels, menu, not-enough warning, forecast, music
//   IslandBuildings  the ten buildings: start-up progress, the list, raising one
//   MarketPanel      the market          TavernPanel  the tavern
//   PortEscort       the port's escort ship (its berths are IslandInterface's)
//   ShipServices     the boundary, game over, the pause, repair
//   LevelExit        leaving the level   RewardedVideo  the watch-video button
// One per level scene.
class InterfaceOstrov : public IslandInterface,
                        public RewardedAdvertHandlers,
                        public IslandScreen,
                        public IslandBuildings,
                        public MarketPanel,
                        public TavernPanel,
                        public ShipServices,
                        public PortEscort,
                        public LevelExit,
                        public RewardedVideo {
 public:
  static inline PlResObj& plresobj = Profile::record();

  void onStart() override;
  // While the menu is up: what the stock does not cover looks unavailable.
  void onFrame() override;
  void onRemove() override { RewardedVideo::release(); }

  // The island menu.
  void OpenMenuOstrov();
  // The farm's raise, which begins a level, first loads the stored profile.
  void bildingFerm() {
    MarketPanel::reload();
    IslandBuildings::raise(scene(), screen(), BuildingList::kFerm);
  }
  void bildingSamwill() { IslandBuildings::raise(scene(), screen(), BuildingList::kSamwill); }
  void bildingMarket() { IslandBuildings::raise(scene(), screen(), BuildingList::kMarket); }
  void bildingQuarry() { IslandBuildings::raise(scene(), screen(), BuildingList::kQuarry); }
  void bildingTaverna() { IslandBuildings::raise(scene(), screen(), BuildingList::kTaverna); }
  void bildingMine() { IslandBuildings::raise(scene(), screen(), BuildingList::kMine); }
  void bildingForge() { IslandBuildings::raise(scene(), screen(), BuildingList::kForge); }
  void bildingFort() { IslandBuildings::raise(scene(), screen(), BuildingList::kFort); }
  void bildingPort() { IslandBuildings::raise(scene(), screen(), BuildingList::kPort); }
  void bildingMayak() { IslandBuildings::raise(scene(), screen(), BuildingList::kMayak); }

  // The market.
  void AddSpriteActionFerm() { pickGive(scene(), screen(), Resource::Ferm); }
  void AddSpriteActionSamwill() { pickGive(scene(), screen(), Resource::Samwill); }
  void AddSpriteActionQuarry() { pickGive(scene(), screen(), Resource::Quarry); }
  void AddSpriteActionMine() { pickGive(scene(), screen(), Resource::Mine); }
  void AddSpriteActionGold() { pickGive(scene(), screen(), Resource::Gold); }
  void AddSpriteItogFerm() { pickReceive(Resource::Ferm); }
  void AddSpriteItogSamwill() { pickReceive(Resource::Samwill); }
  void AddSpriteItogQuarry() { pickReceive(Resource::Quarry); }
  void AddSpriteItogMine() { pickReceive(Resource::Mine); }
  void AddSpriteItogGold() { pickReceive(Resource::Gold); }
  // The slider's value change: the value is sliderSalesRes's.
  void SelectPriceSalesRes(float value) { moveSlider(value); }
  void FinishActionMarket() { sell(scene(), screen()); }

  // The tavern.
  void AddSpriteTeam1() { lookAtCrew(0); }
  void AddSpriteTeam2() { lookAtCrew(1); }
  void AddSpriteTeam3() { lookAtCrew(2); }
  void AddSpriteTeam4() { lookAtCrew(3); }
  void AddSpriteTeam5() { lookAtCrew(4); }
  void AddSpriteTeam6() { lookAtCrew(5); }
  void EmployTeam();
  void OffOnPanelTeamSkills() { toggleHiredValues(); }

  // The port's escort.
  void bildingShipUnit1() { commission(scene(), screen(), *this, commissionButton()); }
  void SelectTargetShipUnitTOHOME() override { order(scene(), Port::kHome); }
  void SelectTargetShipUnitFOLLOW() { order(scene(), Port::kFollow); }
  void SelectTargetShipUnitPATROL() { order(scene(), Port::kPatrol); }
  void destroyInfoUnitShip() override { PortEscort::refresh(scene(), *this); }

  // The ship, the pause, the exit. After a game over the level stays frozen: the island menu
  // no longer opens and closing a panel does not start time again.
  void GameOver() override { endLevel(scene(), screen(), Loss::Sunk); }
  void CheckBoundary() { checkBoundary(scene(), screen()); }
  void ReparirenShip() { repair(scene(), screen()); }
  void OnPanelPauseGame() { pause(engine()); }
  void OffPanelPauseGame() { resume(engine()); }
  void PanelExitMenu() { leave(scene(), screen()); }

  // The rewarded video.
  void ShowVideoAd() { showVideo(); }
  void HandleRewardedAdLoaded(const AdvertNotice& args) override { logAdvert(args); }
  void HandleRewardedAdFailedToLoad(const AdvertNotice& args) override { logAdvert(args); }
  void HandleRewardedAdOpening(const AdvertNotice& args) override { logAdvert(args); }
  void HandleRewardedAdFailedToShow(const AdvertNotice& args) override { logAdvert(args); }
  // Pays 3 of each resource; the reward the service reports is not used.
  void HandleUserEarnedReward(const AdvertNotice&) override { videoWatched(scene(), screen()); }
  void HandleRewardedAdClosed(const AdvertNotice& args) override { logAdvert(args); }

  static void registerType(TypeRegistry& registry);

 private:
  // The part every concern shows on, handed to those that need it.
  IslandScreen& screen() { return *this; }
  void logAdvert(const AdvertNotice& args);
};

}  // namespace bs
