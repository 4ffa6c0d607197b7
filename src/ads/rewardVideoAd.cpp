/*
 * Ties a rewarded advert to a component's life: onStart() requests it with the component itself as
 * the handler, and onRemove() releases it. Events come back through logEvent(), except the earned
 * reward, which is ignored.
 */
#include "ads/rewardVideoAd.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/GameSettings.h"

namespace bs {

void rewardVideoAd::onStart() {
  // Without settings adUnitId keeps the value it had.
  if (const GameSettings* settings = services().settings) adUnitId = settings->advertRewardedUnit;
  AdvertService* service = services().adverts;
  if (!service) {
    noService_.write(scene().log(), object().path() + ": no advert service; no rewarded advert");
    return;
  }
  advert_.request(*service, adUnitId, *this);
  rewardedAd = static_cast<int>(advert_.advert());
}

void rewardVideoAd::onRemove() {
  // Has to happen before the component is gone, since the subscriptions refer back to it.
  advert_.release();
  rewardedAd = 0;
}

void rewardVideoAd::logEvent(const AdvertNotice& args) { scene().log().info(RewardedAdvert::logLine(args)); }

void rewardVideoAd::registerType(TypeRegistry& registry) {
  registry.add<rewardVideoAd>("rewardVideoAd")
      .state("rewardedAd", &rewardVideoAd::rewardedAd, {"the rewarded advert; 0 for none"})
      .state("adUnitId", &rewardVideoAd::adUnitId, {"the rewarded advert unit identifier, from the settings at start"})
      .operation("ShowRewardVideo", &rewardVideoAd::ShowRewardVideo);
}

}  // namespace bs
