/*
 * Drives the interstitial and rewarded advert components, and the panel that draws house adverts,
 * on a test engine. The fixture fills in the advert ids and selects the house service; each test
 * then writes a small scene, loads it and moves time on with run or frames. Many checks read the
 * service's own counts of live, released and subscribed adverts, so an advert or handler left
 * behind shows up. HouseAdvertPanelTest adds the panel's template and texts to the same fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "ads/HouseAdvertPanel.h"
#include "ads/rewardVideoAd.h"
#include "ads/viewReclama.h"
#include "level/LevelFixture.h"
#include "localization/GameTexts.h"
#include "platform/services/AdvertService.h"
#include "platform/services/FailingAdverts.h"
#include "platform/services/GameSettings.h"
#include "platform/services/HouseAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

// Both components sit on one object, so the path /Adverts reaches either of them. The scene after
// this one has the interstitial alone, which lets a test expect exactly one live advert.
constexpr const char* kAdverts = R"({"name": "Adverts", "objects": [
  {"name": "Adverts", "components": [{"type": "viewReclama"}, {"type": "rewardVideoAd"}]}]})";
constexpr const char* kInterstitialOnly = R"({"name": "Exit", "objects": [
  {"name": "Adverts", "components": [{"type": "viewReclama"}]}]})";
// Has no advert components, so loading it takes away those of the scene before.
constexpr const char* kEmpty = R"({"name": "Elsewhere", "objects": [{"name": "Nothing"}]})";

class AdvertComponentsTest : public LevelFixture {
 protected:
  AdvertComponentsTest() {
    // The ids are set before any scene loads; the tests expect to find them in the components
    // afterwards.
    settings.advertAppId = "app";
    settings.advertInterstitialUnit = "unit/interstitial";
    settings.advertRewardedUnit = "unit/rewarded";
    engine.services().settings = &settings;
    useAdverts("house");
  }
  viewReclama& interstitial() { return component<viewReclama>("/Adverts"); }
  // Reads the id the component holds now. It changes after a close, so a test that needs the
  // closed advert must keep the id beforehand.
  AdvertId current() { return static_cast<AdvertId>(interstitial().interstitialAd); }
  // Shows the loaded interstitial, waits for its close button and closes it.
  void watchAndClose() {
    interstitial().ShowInterstitialAd();
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_NE(adverts->onScreen(), nullptr);
    // The extra 0.1 s takes the advert just past the moment from which it may be closed.
    run(HouseAdverts::kSkippableAfter + 0.1);
    adverts->closeOnScreen();
    frames(1);
  }

  GameSettings settings;
};

TEST_F(AdvertComponentsTest, EachInterstitialCloseReleasesTheClosedAdvertAndAsksForExactlyOneMore) {
  writeScene("exit", kInterstitialOnly);
  load("exit");
  EXPECT_EQ(interstitial().appID, "app");
  EXPECT_EQ(interstitial().interstitialAdID, "unit/interstitial");
  // Three rounds tell a steady replacement from a slow leak: after the third close, three adverts
  // are released and still only one is live.
  for (int close = 1; close <= 3; ++close) {
    SCOPED_TRACE(close);
    run(HouseAdverts::kLoadSeconds + 0.1);
    AdvertId before = current();
    watchAndClose();
    EXPECT_NE(current(), before) << "a fresh advert replaces the closed one";
    EXPECT_EQ(adverts->subscriptionsOf(before), 0u);
    EXPECT_EQ(adverts->subscriptionsOf(current()), 3u);
    EXPECT_EQ(adverts->liveAdverts(), 1u);
    EXPECT_EQ(adverts->releasedAdverts(), static_cast<std::size_t>(close));
  }
  // The next exit shows the new advert once it has loaded.
  interstitial().ShowInterstitialAd();
  EXPECT_EQ(adverts->onScreen(), nullptr) << "not loaded yet: nothing shows and nothing waits";
  run(HouseAdverts::kLoadSeconds + 0.1);
  interstitial().ShowInterstitialAd();
  ASSERT_NE(adverts->onScreen(), nullptr);
  EXPECT_EQ(adverts->onScreen()->advert, current());
}

TEST_F(AdvertComponentsTest, LeavingTheSceneUnsubscribesAndReleasesBothAdverts) {
  writeScene("adverts", kAdverts);
  load("adverts");
  // Both ids are copied while the scene is loaded, because the components that hold them are gone
  // after the second load.
  AdvertId interstitialAd = current();
  AdvertId rewarded = static_cast<AdvertId>(component<rewardVideoAd>("/Adverts").rewardedAd);
  EXPECT_EQ(component<rewardVideoAd>("/Adverts").adUnitId, "unit/rewarded");
  EXPECT_EQ(adverts->subscriptionsOf(interstitialAd), 3u);
  EXPECT_EQ(adverts->subscriptionsOf(rewarded), 6u);
  writeScene("elsewhere", kEmpty);
  load("elsewhere");
  EXPECT_EQ(adverts->liveAdverts(), 0u);
  EXPECT_EQ(adverts->releasedAdverts(), 2u);
  EXPECT_EQ(adverts->subscriptionsOf(interstitialAd) + adverts->subscriptionsOf(rewarded), 0u);
}

TEST_F(AdvertComponentsTest, TheRewardVideoComponentLogsItsEventsAndPaysNothing) {
  PlResObj record;
  record.plObjResGold = 7;
  store(record);
  writeScene("adverts", kAdverts);
  load("adverts");
  // The whole stored text is kept for comparison, so a change to any part of the profile would
  // show, not just one to the gold.
  std::string storedBefore = preferences->getText(std::string(Profile::kKey)).value_or("");
  run(HouseAdverts::kLoadSeconds + 0.1);
  component<rewardVideoAd>("/Adverts").ShowRewardVideo();
  // Half a second more than the rewarded length, so the advert has run to its end before it is
  // closed.
  run(HouseAdverts::kRewardedSeconds + 0.5);
  adverts->closeOnScreen();
  frames(1);
  for (const char* line : {"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
                           "HandleRewardedAdClosed event received"}) {
    EXPECT_TRUE(engine.log().contains(line)) << line;
  }
  EXPECT_EQ(preferences->getText(std::string(Profile::kKey)).value_or(""), storedBefore);
  EXPECT_EQ(stored().plObjResGold, 7);
}

TEST_F(AdvertComponentsTest, FailedLoadsOnlyWriteTheirLineAndTheAdvertsStayUnshown) {
  // Replaces the house service chosen by the fixture's constructor, and does so before the scene
  // loads and its components ask for adverts.
  useAdverts("fail");
  writeScene("adverts", kAdverts);
  load("adverts");
  frames(2);
  EXPECT_TRUE(engine.log().contains(std::string("HandleRewardedAdFailedToLoad event received with message: ") +
                                    FailingAdverts::kLoadFailure));
  interstitial().ShowInterstitialAd();
  component<rewardVideoAd>("/Adverts").ShowRewardVideo();
  frames(2);
  EXPECT_FALSE(engine.log().contains("HandleRewardedAdOpening"));
}

class HouseAdvertPanelTest : public AdvertComponentsTest {
 protected:
  HouseAdvertPanelTest() {
    // Uses the repository's own template, so renaming an object in it breaks the paths looked up
    // in these tests.
    std::ifstream file(repositoryAssets() / "templates" / "HouseAdvert.json");
    std::stringstream text;
    text << file.rdbuf();
    writeTemplate("HouseAdvert", text.str());
    addHouseAdvertToScenes(engine);
    // Fills the current text table with just the two entries used here; the destructor empties it
    // again so that later tests do not see them.
    GameTexts::current().replace({{"advert.closeIn", "Close in {n} s"}, {"advert.level", "Level {n}"}});
  }
  ~HouseAdvertPanelTest() override { GameTexts::current().replace({}); }
  bool panelShown() { return shown("/HouseAdvert/Panel"); }
  Label& label(const char* name) { return component<Label>(std::string("/HouseAdvert/Panel/Box/") + name); }
};

TEST_F(HouseAdvertPanelTest, TheAdvertIsDrawnOverTheNextSceneAndHoldsTheGamesInputUntilClosed) {
  writeScene("exit", kInterstitialOnly);
  writeScene("elsewhere", kEmpty);
  load("exit");
  EXPECT_FALSE(panelShown());
  run(HouseAdverts::kLoadSeconds + 0.1);
  interstitial().ShowInterstitialAd();
  load("elsewhere");  // the level is left at once
  frames(1);
  ASSERT_TRUE(panelShown()) << "the scene change does not cut the advert off";
  EXPECT_EQ(label("Title").text, "Level 1");
  EXPECT_EQ(label("Countdown").text, "Close in 5 s");
  EXPECT_FALSE(shown("/HouseAdvert/Panel/Box/Close"));
  EXPECT_TRUE(input.suspended());
  input.setHeld("Back", true);
  frames(1);
  input.setHeld("Back", false);
  EXPECT_TRUE(panelShown()) << "Back does not close it before its time";

  engine.setTimeScale(0.0f);  // the advert runs on real time
  run(HouseAdverts::kSkippableAfter);
  ASSERT_TRUE(shown("/HouseAdvert/Panel/Box/Close"));
  ASSERT_TRUE(component<Button>("/HouseAdvert/Panel/Box/Close").press());
  frames(1);
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(input.suspended());
}

}  // namespace
}  // namespace bs::test
