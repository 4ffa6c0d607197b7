#pragma once

#include <string>

#include "ads/RewardedAdvert.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// A rewarded video advert asked for once when the scene starts and shown on request. Its
// handlers only write their log lines: earning the reward here grants nothing (the island
// interface has the rewarded advert that pays).
class rewardVideoAd : public Component, public RewardedAdvertHandlers {
 public:
  int rewardedAd = 0;  // the advert's number with the service
  std::string adUnitId;

  void onStart() override;
  void onRemove() override;

  void ShowRewardVideo() { advert_.show(); }

  void HandleRewardedAdLoaded(const AdvertNotice& args) override { logEvent(args); }
  void HandleRewardedAdFailedToLoad(const AdvertNotice& args) override { logEvent(args); }
  void HandleRewardedAdOpening(const AdvertNotice& args) override { logEvent(args); }
  void HandleRewardedAdFailedToShow(const AdvertNotice& args) override { logEvent(args); }
  void HandleUserEarnedReward(const AdvertNotice& args) override { (void)args; }
  void HandleRewardedAdClosed(const AdvertNotice& args) override { logEvent(args); }

  static void registerType(TypeRegistry& registry);

 private:
  void logEvent(const AdvertNotice& args);

  RewardedAdvert advert_;
  OneTimeNote noService_;
};

}  // namespace bs
