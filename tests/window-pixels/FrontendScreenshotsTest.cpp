// Pictures of the menus for the documentation, in both languages, in docs/screenshots (or
// BROADSIDE_SCREENSHOT_DIR). Disabled; they are made with
//   build/<yours>/tests/broadside_window_tests --gtest_also_run_disabled_tests
//       --gtest_filter='FrontendScreenshots.*'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/Screenshot.h"
#include "platform/scene/Engine.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "profile/Profile.h"
#include "window-pixels/DrawnWindow.h"

namespace bs::test {
namespace {

// Drives one window and files its pictures under one language. It only borrows the window, which
// must outlive it.
class Screens {
 public:
  Screens(DrawnWindow& window, std::string language) : window_(window), language_(std::move(language)) {}

  void press(const std::string& path) {
    SceneObject* object = window_.object(path);
    // Leaves only this method when the object is missing; the test itself goes on with its next
    // step.
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->getComponent<Button>()->press()) << path;
    // Two seconds of game time at 1/60 s a frame, so a picture taken next shows the menu after the
    // press has played out.
    window_.run(120);
  }
  void write(const std::string& name) {
    // The language keeps the two runs apart: "options" becomes options-en_US.png and
    // options-ru_RU.png.
    std::filesystem::path file = screenshotFolder() / (name + "-" + language_ + ".png");
    EXPECT_EQ(Screenshot::writePng(window_.still(), file.string()), "");
  }

 private:
  DrawnWindow& window_;
  std::string language_;
};

// A well-advanced player's record, so the level select and service record have something to show.
// Fields not set here keep their defaults.
PlResObj veteran() {
  PlResObj profile;
  profile.plControlSpeed = 12;
  profile.plControlRotate = 5;
  profile.plControlReload = 16;
  profile.plObjCurrentTeam = 2;
  profile.plObjGameLavel = 3;
  profile.plSumDay = 17;
  profile.plSumDay30 = 1;
  profile.plSumEnemyDie = 234;
  profile.plSumEnemyDie100 = 2;
  profile.plSumShipUnit50 = 1;
  profile.plSumPlayerDie = 4;
  profile.plObjResFerm = 35;
  profile.plObjResSamwill = 48;
  profile.plObjResQuarry = 12;
  profile.plObjResMine = 9;
  profile.plObjResGold = 120;
  profile.plObjResAnchorWreckage = 2;
  profile.plObjResBellWreckage = 1;
  profile.plObjResTeledcopeWreckage = 3;
  for (int* flag : {&profile.plObjBildungFerm, &profile.plObjBildungSamwill, &profile.plObjBildungMarket,
                    &profile.plObjBildungQuarry, &profile.plObjBildungTaverna}) {
    *flag = 1;
  }
  // Days 1 and 2 claimed, the last a little over a day ago: day 3 is on offer.
  profile.plPremiaDay1 = 1;
  profile.plPremiaDay2 = 1;
  // Twenty-five hours before the time the test sets on the clock ahead of using this record;
  // change one and the other must follow.
  profile.plLastSession = "2026-02-28T09:00:00Z";
  return profile;
}

TEST(FrontendScreenshots, DISABLED_WritesTheMenuPictures) {
  for (const char* language : {"en_US", "ru_RU"}) {
    // A new window per language starts from an empty data folder and a reset record, so the second
    // pass inherits nothing from the veteran profile of the first.
    DrawnWindow window("0", 1280, 720, std::string(language));
    ASSERT_EQ(window.error(), "");
    // A fixed time keeps the pictures independent of the day they are made.
    window.application().engine().clock().set(*Clock::parse("2026-03-01T10:00:00Z"));
    Screens screens(window, language);
    window.run(60);
    screens.write("main-menu");
    screens.press("/Canvas/Buttons/Instructions");
    screens.press("/Canvas/InstructionsPanel/Tabs/TabBuildings");
    screens.write("instructions");
    screens.press("/Canvas/InstructionsPanel/Tabs/TabControls");
    screens.write("instructions-controls");
    screens.press("/Canvas/InstructionsPanel/Tabs/TabIsland");
    screens.write("instructions-map");
    screens.press("/Canvas/Buttons/Options");
    screens.write("options");
    GameServices* services = window.application().gameServices();
    const std::string& board = window.application().settings().leaderboardId;
    // Thirteen day scores, 3 to 39, each followed by a 9.5 hour step so their times differ. Days
    // 9, 18, 27 and 36 also report 0, 1, 2 and 3 wrecks.
    for (int day = 3; day <= 41; day += 3) {
      services->reportScore(day, board, ScoreKind::Days);
      window.application().engine().clock().advanceHours(9.5);
      if (day % 9 == 0) services->reportScore(day / 9 - 1, board, ScoreKind::Wrecks);
    }
    screens.press("/Canvas/Buttons/Leaderboard");
    screens.write("leaderboard");
    screens.press("/Canvas/LeaderboardPanel/Back");
    screens.press("/Canvas/Buttons/Credits");
    screens.write("credits");
    screens.press("/Canvas/CreditsPanel/Back");

    // The scores moved the clock on by 123.5 hours; without setting it back, the veteran's last
    // session would lie days in the past, not just over one.
    window.application().engine().clock().set(*Clock::parse("2026-03-01T10:00:00Z"));
    Profile::record() = veteran();
    // Saved before Play is pressed, so both the record in memory and the stored one are the
    // veteran's when the level select opens.
    Profile::SaveProfile();
    screens.press("/Canvas/Buttons/Play");
    window.run(30);
    screens.write("level-select");
    // The daily reward form is put away first, so it does not stand over the service record.
    screens.press("/Canvas/RewardForm/Later");
    screens.press("/Canvas/RecordButton");
    screens.write("service-record");
  }
}

}  // namespace
}  // namespace bs::test
