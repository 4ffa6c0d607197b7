#pragma once

#include <array>
#include <string>

#include "platform/services/AdvertService.h"

namespace bs {

class Log;

// The six handlers a rewarded advert's events go to; each gets the event's sender and its
// arguments (the message of a failure, the reward the service reports).
class RewardedAdvertHandlers {
 public:
  virtual ~RewardedAdvertHandlers() = default;
  virtual void HandleRewardedAdLoaded(const AdvertNotice& args) = 0;
  virtual void HandleRewardedAdFailedToLoad(const AdvertNotice& args) = 0;
  virtual void HandleRewardedAdOpening(const AdvertNotice& args) = 0;
  virtual void HandleRewardedAdFailedToShow(const AdvertNotice& args) = 0;
  virtual void HandleUserEarnedReward(const AdvertNotice& args) = 0;
  virtual void HandleRewardedAdClosed(const AdvertNotice& args) = 0;
};

// One rewarded video advert as a component keeps it: made for the rewarded unit and asked
// for once, its handlers subscribed, shown when it has loaded. Released with its handlers
// unsubscribed first when the owner goes (a handle left behind would be a leak per visit).
class RewardedAdvert {
 public:
  RewardedAdvert() = default;
  // A copied component asks for an advert of its own.
  RewardedAdvert(const RewardedAdvert&) {}
  RewardedAdvert& operator=(const RewardedAdvert&) = delete;

  // The log line of an event that is only logged ("HandleRewardedAdLoaded event received").
  static std::string logLine(const AdvertNotice& args);

  // Creates the advert, subscribes the handlers (loaded, failed to load, opening, failed to
  // show, reward earned, closed, in this order) and starts loading it with an empty request.
  void request(AdvertService& service, const std::string& unitId, RewardedAdvertHandlers& handlers);
  // Shows it if it has loaded; true when it was shown.
  bool show();
  void release();
  AdvertId advert() const { return advert_; }

 private:
  AdvertService* service_ = nullptr;
  AdvertId advert_ = 0;
  std::array<AdvertSubscription, 6> subscriptions_{};
};

}  // namespace bs
