/*
 * Asks the advert service for one rewarded video when the island starts, shows it from a button,
 * and pays the reward into the profile. Showing pays nothing: stocks change only in videoWatched.
 */
#include "island/RewardedVideo.h"

#include "island/IslandScreen.h"
#include "island/Resource.h"
#include "level/Stock.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/services/GameSettings.h"
#include "platform/ui/Button.h"
#include "profile/Profile.h"

namespace bs {

void RewardedVideo::requestVideo(const Scene& scene, RewardedAdvertHandlers& handlers) {
  // Without settings adUnitId keeps its earlier value, and the request still goes out with it.
  if (const GameSettings* settings = scene.services().settings) adUnitId = settings->advertRewardedUnit;
  AdvertService* service = scene.services().adverts;
  if (!service) {
    noAdverts_.write(scene.log(), "InterfaceOstrov: no advert service; no rewarded video");
    return;
  }
  video_.request(*service, adUnitId, handlers);
  rewardedAd = static_cast<int>(video_.advert());
}

void RewardedVideo::showVideo() {
  // One video a visit: once shown, the button looks used (a press then does nothing more).
  if (!video_.show()) return;
  if (Button* button = butWatchVideo.get()) button->dimmed = true;
}

void RewardedVideo::videoWatched(const Scene& scene, IslandScreen& screen) {
  // The profile is loaded before the adding and saved once after all five stocks are raised, so a
  // single save carries the whole reward.
  Profile::LoadProfile();
  PlResObj& record = Profile::record();
  for (Resource resource : Resources::kAll) {
    Resources::stockIn(record, resource) = Stock::add(Resources::stockIn(record, resource), kVideoReward);
  }
  Profile::SaveProfile();
  screen.refreshAllStocks(scene);
}

}  // namespace bs
