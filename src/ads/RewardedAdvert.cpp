/*
 * Takes one rewarded advert through an AdvertService: request() creates it, routes its six events
 * to the caller's handlers and starts the load, show() presents it once loaded, and release()
 * undoes all of that. A null service_ marks the state without an advert, so show() before
 * request() gives false.
 */
#include "ads/RewardedAdvert.h"

namespace bs {

std::string RewardedAdvert::logLine(const AdvertNotice& args) {
  switch (args.event) {
    case AdvertEvent::Loaded: return "HandleRewardedAdLoaded event received";
    case AdvertEvent::FailedToLoad: return "HandleRewardedAdFailedToLoad event received with message: " + args.message;
    case AdvertEvent::Opening: return "HandleRewardedAdOpening event received";
    case AdvertEvent::FailedToShow: return "HandleRewardedAdFailedToShow event received with message: " + args.message;
    case AdvertEvent::Closed: return "HandleRewardedAdClosed event received";
    // A reward has no log line: it leaves the switch and gives an empty string.
    case AdvertEvent::EarnedReward: break;
  }
  return {};
}

void RewardedAdvert::request(AdvertService& service, const std::string& unitId, RewardedAdvertHandlers& handlers) {
  // Drops the advert of an earlier request; its subscriptions would otherwise be overwritten below
  // and could no longer be cancelled.
  release();
  service_ = &service;
  advert_ = service.create(AdvertKind::Rewarded, unitId);
  using H = RewardedAdvertHandlers;
  const std::array<std::pair<AdvertEvent, void (H::*)(const AdvertNotice&)>, 6> order = {{
      {AdvertEvent::Loaded, &H::HandleRewardedAdLoaded},
      {AdvertEvent::FailedToLoad, &H::HandleRewardedAdFailedToLoad},
      {AdvertEvent::Opening, &H::HandleRewardedAdOpening},
      {AdvertEvent::FailedToShow, &H::HandleRewardedAdFailedToShow},
      {AdvertEvent::EarnedReward, &H::HandleUserEarnedReward},
      {AdvertEvent::Closed, &H::HandleRewardedAdClosed},
  }};
  for (std::size_t index = 0; index < order.size(); ++index) {
    auto handler = order[index].second;
    // The lambda keeps a reference to the handlers, so they must live until release().
    subscriptions_[index] = service.subscribe(
        advert_, order[index].first, [&handlers, handler](const AdvertNotice& args) { (handlers.*handler)(args); });
  }
  // Loading starts once all six subscriptions exist, so even an early result finds its handler.
  service.load(advert_, AdvertService::buildRequest());
}

bool RewardedAdvert::show() {
  if (!service_ || !service_->isLoaded(advert_)) return false;
  service_->show(advert_);
  return true;
}

void RewardedAdvert::release() {
  // Makes a second call, or one before request(), do nothing.
  if (!service_) return;
  for (AdvertSubscription& subscription : subscriptions_) {
    service_->unsubscribe(subscription);
    subscription = 0;
  }
  service_->release(advert_);
  service_ = nullptr;
  advert_ = 0;
}

}  // namespace bs
