#include "platform/services/HouseAdverts.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace bs {

void HouseAdverts::startLoading(const Advert& advert) {
  for (Loading& pending : loading_) {
    if (pending.advert == advert.id) return;  // one load at a time is enough
  }
  loading_.push_back({advert.id, kLoadSeconds});
}

void HouseAdverts::startShowing(const Advert& advert) {
  if (onScreen_) {
    reportEvent(advert.id, AdvertEvent::FailedToShow, "another advert is on the screen");
    return;
  }
  AdvertOnScreen shown;
  shown.advert = advert.id;
  shown.kind = advert.kind;
  shown.creative = shown_++ % kCreatives;
  shown.length = advert.kind == AdvertKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  shown.skippableAfter = kSkippableAfter;
  onScreen_ = shown;
  log().info(prefix() + "showing " + std::string(advertKindName(advert.kind)) + " advert " +
             std::to_string(shown.creative + 1));
  reportEvent(advert.id, AdvertEvent::Opening);
}

void HouseAdverts::advance(float realSeconds) {
  for (Loading& pending : loading_) pending.remaining -= realSeconds;
  for (const Loading& pending : loading_) {
    if (pending.remaining <= 0.0f) reportEvent(pending.advert, AdvertEvent::Loaded);
  }
  std::erase_if(loading_, [](const Loading& pending) { return pending.remaining <= 0.0f; });
  if (!onScreen_) return;
  onScreen_->watched += realSeconds;
  if (onScreen_->kind == AdvertKind::Rewarded && !onScreen_->rewardEarned && onScreen_->watched >= onScreen_->length) {
    onScreen_->rewardEarned = true;
    AdvertNotice notice;
    notice.sender = onScreen_->advert;
    notice.event = AdvertEvent::EarnedReward;
    notice.reward = {"reward", 1.0};
    report(std::move(notice));
  }
}

void HouseAdverts::closeOnScreen() {
  if (!onScreen_ || !onScreen_->mayClose()) return;
  AdvertId closed = onScreen_->advert;
  onScreen_.reset();
  reportEvent(closed, AdvertEvent::Closed);
}

// An advert on the screen stays there until the player closes it: the handle is the game's,
// the content the service's, and the game lets go of its handle when it leaves the scene.
void HouseAdverts::forget(AdvertId advert) {
  std::erase_if(loading_, [advert](const Loading& pending) { return pending.advert == advert; });
}

}  // namespace bs
