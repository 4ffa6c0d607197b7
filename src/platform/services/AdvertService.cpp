/*
 * Tracks adverts by id and passes requests on to a provider, which answers later through queued
 * notices. The usual order is create, subscribe, load, then show once the Loaded notice has been
 * delivered. Notices may be queued under a lock, but handlers run only inside update, on the
 * thread that calls it. The lock covers the queue alone, so adverts and subscribers must stay on
 * one thread.
 */
#include "platform/services/AdvertService.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/services/FailingAdverts.h"
#include "platform/services/HouseAdverts.h"
#include "platform/services/NoAdverts.h"

namespace bs {

std::string_view advertKindName(AdvertKind kind) {
  return kind == AdvertKind::Interstitial ? "interstitial" : "rewarded";
}

int AdvertOnScreen::secondsLeft() const {
  // A rewarded advert counts down to its full length until the reward is earned, then to the skip
  // time. With length 30, skip time 5 and 12.3 watched, it shows 18 before the reward and 0 after.
  float until = kind == AdvertKind::Rewarded && !rewardEarned ? length : skippableAfter;
  return std::max(0, static_cast<int>(std::ceil(until - watched)));
}

AdvertService::AdvertService(Log& log) : log_(log) {}

AdvertService::~AdvertService() = default;

std::unique_ptr<AdvertService> AdvertService::forProvider(std::string_view provider, Log& log) {
  if (provider == "house") return std::make_unique<HouseAdverts>(log);
  if (provider == "fail") return std::make_unique<FailingAdverts>(log);
  if (provider == "none") return std::make_unique<NoAdverts>(log);
  // An unknown provider name gives null, which the caller must check; "none" gives a real service.
  return nullptr;
}

std::string AdvertService::prefix() const { return "adverts (" + std::string(name()) + "): "; }

void AdvertService::initialize(const std::string& appId) {
  if (!initialized_) log_.info(prefix() + "initialised for " + appId);
  initialized_ = true;
}

AdvertId AdvertService::create(AdvertKind kind, const std::string& unitId) {
  AdvertId id = nextAdvert_++;
  adverts_.emplace(id, Advert{id, kind, unitId, false});
  return id;
}

AdvertService::Advert* AdvertService::find(AdvertId advert) {
  auto it = adverts_.find(advert);
  return it == adverts_.end() ? nullptr : &it->second;
}

const AdvertService::Advert* AdvertService::find(AdvertId advert) const {
  auto it = adverts_.find(advert);
  return it == adverts_.end() ? nullptr : &it->second;
}

void AdvertService::load(AdvertId advert, const AdvertRequest&) {
  // The loaded flag is not set here: it changes when a Loaded notice is delivered. Unknown ids are
  // ignored.
  if (const Advert* found = find(advert)) startLoading(*found);
}

bool AdvertService::isLoaded(AdvertId advert) const {
  const Advert* found = find(advert);
  return found && found->loaded;
}

void AdvertService::show(AdvertId advert) {
  Advert* found = find(advert);
  if (!found || !found->loaded) return;
  // Cleared before the provider starts, so another show does nothing until a new Loaded notice
  // arrives.
  found->loaded = false;  // an advert is shown once
  startShowing(*found);
}

void AdvertService::release(AdvertId advert) {
  // A second release of the same id stops here, so it is counted once and the provider is told
  // once.
  if (adverts_.erase(advert) == 0) return;
  ++released_;
  std::erase_if(subscribers_, [advert](const Subscriber& s) { return s.advert == advert; });
  forget(advert);
}

AdvertSubscription AdvertService::subscribe(AdvertId advert, AdvertEvent event, AdvertHandler handler) {
  // An unknown advert or an empty handler stores nothing and returns 0.
  if (!find(advert) || !handler) return 0;
  AdvertSubscription id = nextSubscription_++;
  subscribers_.push_back({id, advert, event, std::move(handler)});
  return id;
}

void AdvertService::unsubscribe(AdvertSubscription subscription) {
  std::erase_if(subscribers_, [subscription](const Subscriber& s) { return s.id == subscription; });
}

std::size_t AdvertService::subscriptionsOf(AdvertId advert) const {
  return static_cast<std::size_t>(std::count_if(subscribers_.begin(), subscribers_.end(),
                                                [advert](const Subscriber& s) { return s.advert == advert; }));
}

void AdvertService::report(AdvertNotice notice) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(notice));
}

void AdvertService::reportEvent(AdvertId advert, AdvertEvent event, std::string message) {
  AdvertNotice notice;
  notice.sender = advert;
  notice.event = event;
  notice.message = std::move(message);
  report(std::move(notice));
}

void AdvertService::update(float realSeconds) {
  // Runs before the queue is taken, so notices reported during this step go out in the same
  // update.
  advance(realSeconds);
  std::vector<AdvertNotice> due;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Taking the whole queue lets handlers run without the lock. A handler that reports would
    // otherwise deadlock on the mutex; its notice now waits for the next update.
    due.swap(queue_);
  }
  for (const AdvertNotice& notice : due) deliver(notice);
}

void AdvertService::deliver(const AdvertNotice& notice) {
  Advert* advert = find(notice.sender);
  if (!advert) return;  // released meanwhile
  // Set before the handlers run, so a Loaded handler can call show straight away.
  if (notice.event == AdvertEvent::Loaded) advert->loaded = true;
  // Ids are collected first because handlers may change subscribers_, which would break a loop
  // over it. Anyone who subscribes during delivery does not get this notice.
  std::vector<AdvertSubscription> due;
  for (const Subscriber& s : subscribers_) {
    if (s.advert == notice.sender && s.event == notice.event) due.push_back(s.id);
  }
  // A handler may unsubscribe or release; each one still subscribed is called.
  for (AdvertSubscription id : due) {
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& s) { return s.id == id; });
    if (it == subscribers_.end()) continue;
    // Called through a copy, since a handler that unsubscribes itself would destroy the stored
    // function while it is running.
    AdvertHandler handler = it->handler;
    handler(notice);
  }
}

}  // namespace bs
