#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bs {

class Log;

enum class AdvertKind { Interstitial, Rewarded };
enum class AdvertEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };
std::string_view advertKindName(AdvertKind kind);

// An advert the service made; 0 is none.
using AdvertId = std::uint32_t;
using AdvertSubscription = std::uint64_t;

// What the game asks for: any advert, no targeting and no extras.
struct AdvertRequest {};

struct AdvertReward {
  std::string type;
  double amount = 0.0;
};

// One event of one advert as its handlers get it.
struct AdvertNotice {
  AdvertId sender = 0;
  AdvertEvent event = AdvertEvent::Loaded;
  std::string message;  // the failures' error text
  AdvertReward reward;  // what the reward event reports
};
using AdvertHandler = std::function<void(const AdvertNotice&)>;

// A full-window advert drawn by the game itself, while it is on screen.
struct AdvertOnScreen {
  AdvertId advert = 0;
  AdvertKind kind = AdvertKind::Interstitial;
  int creative = 0;             // which of the provider's adverts, 0 to kCreatives - 1
  float watched = 0.0f;         // seconds of real time on screen
  float length = 0.0f;          // seconds to watch it to its end
  float skippableAfter = 0.0f;  // seconds before it may be closed
  bool rewardEarned = false;

  bool mayClose() const { return watched >= skippableAfter; }
  // Whole seconds still to wait (to the close button, or for a rewarded one to the reward).
  int secondsLeft() const;
};

// The advertising service: initialised with the app identifier, it makes interstitial and
// rewarded adverts for unit identifiers, loads them with a request, says whether one has
// loaded, shows and releases them, and reports their events to handlers subscribed per
// advert and event. A provider may report from any thread; handlers only ever run inside
// update(), which the game calls once a frame on its own thread.
class AdvertService {
 public:
  explicit AdvertService(Log& log);
  virtual ~AdvertService();
  AdvertService(const AdvertService&) = delete;
  AdvertService& operator=(const AdvertService&) = delete;

  // "house", "fail" or "none", as the command line names them; null for any other name.
  static std::unique_ptr<AdvertService> forProvider(std::string_view provider, Log& log);
  virtual std::string_view name() const = 0;

  void initialize(const std::string& appId);
  bool initialized() const { return initialized_; }
  static AdvertRequest buildRequest() { return {}; }

  AdvertId create(AdvertKind kind, const std::string& unitId);
  void load(AdvertId advert, const AdvertRequest& request);
  bool isLoaded(AdvertId advert) const;
  // Shows a loaded advert; once shown it is no longer loaded.
  void show(AdvertId advert);
  // The advert is gone: its subscriptions and any events not yet delivered go with it.
  void release(AdvertId advert);

  AdvertSubscription subscribe(AdvertId advert, AdvertEvent event, AdvertHandler handler);
  void unsubscribe(AdvertSubscription subscription);

  // Thread-safe: queues an event for the next update().
  void report(AdvertNotice notice);
  // Once a frame with the frame's real seconds (adverts run on real time, paused or not):
  // the provider's timers advance, then the events reported before this call reach their
  // handlers, in order. Events a handler causes wait for the next update.
  void update(float realSeconds);

  // Adverts made and not released, and adverts released, since the service started.
  std::size_t liveAdverts() const { return adverts_.size(); }
  std::size_t releasedAdverts() const { return released_; }
  std::size_t subscriptionsOf(AdvertId advert) const;

  // The advert the game draws over the current scene, if the provider has one on screen.
  virtual const AdvertOnScreen* onScreen() const { return nullptr; }
  // The player's close button; refused while the advert may not be closed yet.
  virtual void closeOnScreen() {}

 protected:
  struct Advert {
    AdvertId id = 0;
    AdvertKind kind = AdvertKind::Interstitial;
    std::string unit;
    bool loaded = false;
  };
  // Begin a load; report Loaded or FailedToLoad now or later.
  virtual void startLoading(const Advert& advert) = 0;
  // Show a loaded advert; report Opening, FailedToShow and later the rest.
  virtual void startShowing(const Advert& advert) = 0;
  virtual void advance(float realSeconds) { (void)realSeconds; }
  virtual void forget(AdvertId advert) { (void)advert; }

  void reportEvent(AdvertId advert, AdvertEvent event, std::string message = {});
  Log& log() const { return log_; }
  // "adverts (house): " for log lines.
  std::string prefix() const;

 private:
  struct Subscriber {
    AdvertSubscription id;
    AdvertId advert;
    AdvertEvent event;
    AdvertHandler handler;
  };
  void deliver(const AdvertNotice& notice);
  Advert* find(AdvertId advert);
  const Advert* find(AdvertId advert) const;

  Log& log_;
  bool initialized_ = false;
  std::map<AdvertId, Advert> adverts_;
  std::vector<Subscriber> subscribers_;
  AdvertId nextAdvert_ = 1;
  AdvertSubscription nextSubscription_ = 1;
  std::size_t released_ = 0;
  std::mutex queueMutex_;
  std::vector<AdvertNotice> queue_;
};

}  // namespace bs
