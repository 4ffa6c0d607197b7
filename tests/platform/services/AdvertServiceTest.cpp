/*
 * Drives advert services by hand, frame by frame, and checks which events reach the handlers and
 * in what order. A test gets a service from provider, creates and subscribes an advert with
 * loading, then moves time on with run or single updates. Events from showing, closing or
 * reporting wait in the service until the next update delivers them, so an update has to come
 * before they can be checked. What was heard gathers in a Heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/AdvertService.h"
#include "platform/services/FailingAdverts.h"
#include "platform/services/HouseAdverts.h"

namespace bs::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every event of one advert as its handlers got it, on which thread.
struct Heard {
  // Both lists grow together, so the same index in each belongs to the same event.
  std::vector<AdvertNotice> notices;
  std::vector<std::thread::id> threads;
  std::vector<AdvertEvent> events() const {
    std::vector<AdvertEvent> result;
    for (const AdvertNotice& notice : notices) result.push_back(notice.event);
    return result;
  }
};

class AdvertServiceTest : public ::testing::Test {
 protected:
  AdvertServiceTest() { log.setEcho(false); }

  std::unique_ptr<AdvertService> provider(const char* name) {
    // forProvider gives null for a name it does not know, so pass only known names here: the
    // result is used at once.
    auto service = AdvertService::forProvider(name, log);
    service->initialize("test-app");
    return service;
  }
  // An advert with every event heard, loading.
  AdvertId loading(AdvertService& service, AdvertKind kind, Heard& heard) {
    AdvertId advert = service.create(kind, "unit");
    for (AdvertEvent event : {AdvertEvent::Loaded, AdvertEvent::FailedToLoad, AdvertEvent::Opening,
                              AdvertEvent::FailedToShow, AdvertEvent::EarnedReward, AdvertEvent::Closed}) {
      // The handler keeps a reference to heard, so heard must outlive every update that can still
      // deliver an event of this advert.
      service.subscribe(advert, event, [&heard](const AdvertNotice& notice) {
        heard.notices.push_back(notice);
        heard.threads.push_back(std::this_thread::get_id());
      });
    }
    service.load(advert, AdvertService::buildRequest());
    return advert;
  }
  static void run(AdvertService& service, float seconds) {
    // Adding one half rounds to the nearest whole frame where the cast alone would cut: 0.2
    // seconds comes to 12 frames even if the division lands just under 12.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) service.update(kFrame);
  }

  Log log;
};

TEST_F(AdvertServiceTest, TheHouseInterstitialLoadsAfterAMomentAndClosesOnlyOnceItMaySkip) {
  auto house = provider("house");
  Heard heard;
  AdvertId advert = loading(*house, AdvertKind::Interstitial, heard);
  run(*house, HouseAdverts::kLoadSeconds - 0.1f);
  EXPECT_FALSE(house->isLoaded(advert));
  // Together with the run before, this ends about 0.1 seconds past kLoadSeconds, so the load must
  // finish within these 12 frames.
  run(*house, 0.2f);
  ASSERT_TRUE(house->isLoaded(advert));
  EXPECT_EQ(heard.events(), (std::vector{AdvertEvent::Loaded}));

  house->show(advert);
  EXPECT_FALSE(house->isLoaded(advert)) << "a shown advert is spent";
  house->update(kFrame);
  ASSERT_NE(house->onScreen(), nullptr);
  EXPECT_EQ(house->onScreen()->secondsLeft(), 5);
  house->closeOnScreen();
  EXPECT_NE(house->onScreen(), nullptr) << "the close button comes only after the countdown";
  run(*house, HouseAdverts::kSkippableAfter);
  EXPECT_TRUE(house->onScreen()->mayClose());
  house->closeOnScreen();
  house->update(kFrame);
  EXPECT_EQ(house->onScreen(), nullptr);
  EXPECT_EQ(heard.events(), (std::vector{AdvertEvent::Loaded, AdvertEvent::Opening, AdvertEvent::Closed}));
}

TEST_F(AdvertServiceTest, AHouseRewardIsEarnedOnlyByWatchingToTheEnd) {
  struct Case {
    const char* what;
    float watched;
    bool rewarded;
  };
  // The first case needs kRewardedSeconds to lie more than half a second past kSkippableAfter, or
  // its advert would reach the end too.
  const Case cases[] = {
      {"skipped once the close button shows", HouseAdverts::kSkippableAfter + 0.5f, false},
      {"watched to its end", HouseAdverts::kRewardedSeconds + 0.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto house = provider("house");
    Heard heard;
    AdvertId advert = loading(*house, AdvertKind::Rewarded, heard);
    run(*house, HouseAdverts::kLoadSeconds + 0.1f);
    house->show(advert);
    run(*house, c.watched);
    house->closeOnScreen();
    house->update(kFrame);
    std::vector<AdvertEvent> expected{AdvertEvent::Loaded, AdvertEvent::Opening};
    // The lists are compared in order, so the reward has to arrive after Opening and before
    // Closed.
    if (c.rewarded) expected.push_back(AdvertEvent::EarnedReward);
    expected.push_back(AdvertEvent::Closed);
    EXPECT_EQ(heard.events(), expected);
  }
}

TEST_F(AdvertServiceTest, ASecondAdvertCannotShowOverTheFirst) {
  auto house = provider("house");
  Heard first, second;
  AdvertId one = loading(*house, AdvertKind::Interstitial, first);
  AdvertId two = loading(*house, AdvertKind::Rewarded, second);
  run(*house, HouseAdverts::kLoadSeconds + 0.1f);
  house->show(one);
  // The first advert's Opening is still undelivered here, yet it already holds the screen, so this
  // show must fail.
  house->show(two);
  house->update(kFrame);
  EXPECT_EQ(house->onScreen()->advert, one);
  ASSERT_EQ(second.events(), (std::vector{AdvertEvent::Loaded, AdvertEvent::FailedToShow}));
  EXPECT_EQ(second.notices.back().message, "another advert is on the screen");
}

TEST_F(AdvertServiceTest, TheFailProviderFailsEveryLoadWithAMessageAndNoneLoadsNothingQuietly) {
  auto failing = provider("fail");
  Heard heard;
  AdvertId advert = loading(*failing, AdvertKind::Rewarded, heard);
  run(*failing, 10.0f);
  EXPECT_FALSE(failing->isLoaded(advert));
  // Ten seconds are about 600 frames, and still just one failure is heard: the service does not
  // load again by itself.
  ASSERT_EQ(heard.events(), (std::vector{AdvertEvent::FailedToLoad}));
  EXPECT_EQ(heard.notices[0].message, FailingAdverts::kLoadFailure);

  auto none = provider("none");
  Heard nothing;
  AdvertId silent = loading(*none, AdvertKind::Interstitial, nothing);
  // Both kinds report to the same Heard, so its empty list speaks for both adverts.
  loading(*none, AdvertKind::Rewarded, nothing);
  run(*none, 10.0f);
  EXPECT_FALSE(none->isLoaded(silent));
  EXPECT_TRUE(nothing.notices.empty());
  EXPECT_EQ(none->onScreen(), nullptr);
  EXPECT_TRUE(log.contains("adverts (none): no advert service; no advert loads"));
  EXPECT_EQ(AdvertService::forProvider("other", log), nullptr);
}

TEST_F(AdvertServiceTest, EventsReportedOnAnotherThreadReachTheirHandlersInUpdateOnTheGameThread) {
  auto house = provider("house");
  Heard heard;
  AdvertId advert = loading(*house, AdvertKind::Rewarded, heard);
  std::thread service([&] {
    AdvertNotice notice;
    notice.sender = advert;
    notice.event = AdvertEvent::EarnedReward;
    notice.reward = {"coins", 3.0};
    house->report(notice);
  });
  // Joining first makes sure the report is complete, so an empty list means that the event is
  // waiting, not that the thread has yet to run.
  service.join();
  EXPECT_TRUE(heard.notices.empty()) << "nothing is delivered outside update";
  // No time passes in this update, so the load cannot finish and the reported event comes alone.
  house->update(0.0f);
  ASSERT_EQ(heard.events(), (std::vector{AdvertEvent::EarnedReward}));
  EXPECT_EQ(heard.threads[0], std::this_thread::get_id());
  EXPECT_EQ(heard.notices[0].reward.amount, 3.0);
}

TEST_F(AdvertServiceTest, ReleasingAnAdvertDropsItsHandlersAndItsUndeliveredEventsButNotWhatIsOnScreen) {
  auto house = provider("house");
  Heard heard;
  AdvertId advert = loading(*house, AdvertKind::Interstitial, heard);
  run(*house, HouseAdverts::kLoadSeconds + 0.1f);
  house->show(advert);  // Opening waits for the next update
  // One subscription for each of the six events that loading asks for.
  EXPECT_EQ(house->subscriptionsOf(advert), 6u);
  house->release(advert);
  house->release(advert);  // once is all it counts
  house->update(kFrame);
  EXPECT_EQ(heard.events(), (std::vector{AdvertEvent::Loaded}));
  EXPECT_EQ(house->subscriptionsOf(advert), 0u);
  ASSERT_NE(house->onScreen(), nullptr) << "what is on the screen stays until the player closes it";
  run(*house, HouseAdverts::kSkippableAfter);
  house->closeOnScreen();
  house->update(kFrame);
  EXPECT_EQ(house->onScreen(), nullptr);
  // The advert can still be closed after its release, but Closed finds no handler left, so the
  // list stays as it was.
  EXPECT_EQ(heard.events(), (std::vector{AdvertEvent::Loaded}));
  EXPECT_EQ(house->liveAdverts(), 0u);
  EXPECT_EQ(house->releasedAdverts(), 1u);
}

}  // namespace
}  // namespace bs::test
