/*
 * Opens the main menu scene with a prepared profile, works its buttons and sliders, and checks the
 * stored profile, the mixer, the log and the labels. Most tests store a profile before enter(),
 * because the menu reads it while the scene starts. A press acts at once, but a change of scene, a
 * new language or a sign-in needs play() before its result can be seen. A second fixture runs the
 * same menu with services that refuse to sign in.
 */
#include <gtest/gtest.h>

#include "frontend/FrontendFixture.h"
#include "frontend/MainMenu.h"
#include "frontend/OptionsGame.h"
#include "platform/ui/Slider.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

const char* kMusicSlider = "/Canvas/OptionsPanel/Music/Slider";
const char* kSoundSlider = "/Canvas/OptionsPanel/Sound/Slider";

class MainMenuTest : public FrontendFixture {
 protected:
  MainMenu& menu() { return component<MainMenu>("/Menu"); }
  OptionsGame& options() { return component<OptionsGame>("/Menu"); }
  Slider& slider(const char* path) { return component<Slider>(path); }
};

TEST_F(MainMenuTest, TheVeryFirstStartStoresANewProfileWithTheFirstCrew) {
  // The test depends on empty preferences: the missing key is what makes the menu create a
  // profile.
  ASSERT_FALSE(preferences->hasKey("ResourceOne"));
  enter("0");
  ASSERT_TRUE(preferences->hasKey("ResourceOne"));
  PlResObj profile = stored();
  EXPECT_EQ(profile.plControlSpeed, 10.0f);
  EXPECT_EQ(profile.plControlRotate, 4.5f);
  EXPECT_EQ(profile.plControlReload, 20.0f);
  EXPECT_EQ(profile.plVolMusic, 0.0f);
  EXPECT_EQ(profile.plObjResGold, 0);
}

TEST_F(MainMenuTest, AStoredProfileKeepsItsCrewAndProgress) {
  PlResObj profile;
  // These values differ from the 10, 4.5 and 20 that a new profile gets, so a start that wrote the
  // first crew over a stored one would show.
  profile.plControlSpeed = 14;
  profile.plControlRotate = 6;
  profile.plControlReload = 9;
  profile.plObjGameLavel = 3;
  store(profile);
  enter("0");
  PlResObj after = stored();
  EXPECT_EQ(after.plControlSpeed, 14.0f);
  EXPECT_EQ(after.plControlReload, 9.0f);
  EXPECT_EQ(after.plObjGameLavel, 3);
}

TEST_F(MainMenuTest, StoredVolumesReachTheSlidersAndTheMixer) {
  // In the case -200 / 5 the music slider is held to -80, which moves it from 0, and so -80 is
  // stored. The sound is held to 0, where its slider already stands, so no change is reported and
  // the stored 5 remains.
  struct Case {
    float music, sound;            // stored
    float shownMusic, shownSound;  // on the sliders and in the mixer
    float keptMusic, keptSound;    // stored afterwards
  };
  // 0 is where the sliders start: a slider already at the stored value calls nobody, and the
  // mixer must still be set. A value beyond the range is held to it; the slider's own change
  // stores the held value, while one that leaves the slider where it was stores nothing.
  for (Case c : {Case{-20, -35, -20, -35, -20, -35}, Case{0, 0, 0, 0, 0, 0}, Case{-200, 5, -80, 0, -80, 5},
                 Case{-80, -0.5f, -80, -0.5f, -80, -0.5f}}) {
    SCOPED_TRACE(std::to_string(c.music) + " / " + std::to_string(c.sound));
    PlResObj profile;
    profile.plVolMusic = c.music;
    profile.plVolSound = c.sound;
    store(profile);
    // -60 is not an expected value in any case, so a parameter that the menu forgot to set cannot
    // pass by chance.
    audio->mixer().setParameter("MusicVolume", -60);  // left over from elsewhere
    audio->mixer().setParameter("SoundVolume", -60);
    // Loading the scene anew for each case puts the sliders back to their starting position, which
    // the unchanged cases depend on.
    enter("0");
    EXPECT_EQ(slider(kMusicSlider).value, c.shownMusic);
    EXPECT_EQ(slider(kSoundSlider).value, c.shownSound);
    EXPECT_EQ(mixerVolume("MusicVolume"), c.shownMusic);
    EXPECT_EQ(mixerVolume("SoundVolume"), c.shownSound);
    EXPECT_EQ(stored().plVolMusic, c.keptMusic);
    EXPECT_EQ(stored().plVolSound, c.keptSound);
  }
}

TEST_F(MainMenuTest, MovingASliderSetsTheMixerAndStoresTheVolume) {
  PlResObj profile;
  // Stored away from 0 so that moving the slider to 0 is a real change; setting a slider to the
  // value it already has reports nothing.
  profile.plVolSound = -30;
  store(profile);
  enter("0");
  slider(kSoundSlider).setValue(0);
  EXPECT_EQ(mixerVolume("SoundVolume"), 0.0f);
  EXPECT_EQ(stored().plVolSound, 0.0f);
  slider(kMusicSlider).setValue(-12.5f);
  EXPECT_EQ(mixerVolume("MusicVolume"), -12.5f);
  EXPECT_EQ(stored().plVolMusic, -12.5f);
}

TEST_F(MainMenuTest, EachBuildingSwitchMarksOnlyItsBuildingAtNoCost) {
  struct Case {
    const char* button;
    // A pointer to member lets the loop below read the flags of all ten buildings from one record,
    // not just the flag under test.
    int PlResObj::*flag;
  };
  const Case cases[] = {
      {"BuildFerm", &PlResObj::plObjBildungFerm},     {"BuildSamwill", &PlResObj::plObjBildungSamwill},
      {"BuildMarket", &PlResObj::plObjBildungMarket}, {"BuildQuarry", &PlResObj::plObjBildungQuarry},
      {"BuildTaverna", &PlResObj::plObjBildungTaverna}, {"BuildMine", &PlResObj::plObjBildungMine},
      {"BuildForge", &PlResObj::plObjBildungForge},   {"BuildFort", &PlResObj::plObjBildungFort},
      {"BuildPort", &PlResObj::plObjBildungPort},     {"BuildMayak", &PlResObj::plObjBildungMayak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new record for each case; otherwise the flags of earlier buttons would add up and the
    // count of standing buildings would pass 1.
    PlResObj profile;
    profile.plObjResGold = 7;
    profile.plObjResSamwill = 3;
    store(profile);
    enter("0");
    press("/Canvas/Buttons/Options");
    press(std::string("/Canvas/OptionsPanel/TestSection/") + c.button);
    PlResObj after = stored();
    EXPECT_EQ(after.*c.flag, 1);
    // The flag under test is already known to be 1, so a sum of 1 means that the other nine are 0.
    int standing = 0;
    for (const Case& other : cases) standing += after.*other.flag;
    EXPECT_EQ(standing, 1);
    EXPECT_EQ(after.plObjResGold, 7);
    EXPECT_EQ(after.plObjResSamwill, 3);
    // Pressed again it stays built; nothing clears a flag.
    press(std::string("/Canvas/OptionsPanel/TestSection/") + c.button);
    EXPECT_EQ(stored().*c.flag, 1);
  }
}

TEST_F(MainMenuTest, ThePlayerIsSignedInAtTheMenu) {
  // Loaded without enter(), which would run a frame and deliver the sign-in answer before the test
  // could see the signed-out state.
  ASSERT_FALSE(engine.loadSceneNow("0"));
  EXPECT_FALSE(gameServices->signedIn());
  EXPECT_FALSE(engine.log().contains("You've successfully logged in"));
  play(1);
  EXPECT_TRUE(engine.log().contains("You've successfully logged in"));
  EXPECT_TRUE(gameServices->signedIn());
}

TEST_F(MainMenuTest, ExitStoresTheProfileSignsOutAndQuits) {
  enter("0");
  play(1);
  // Changes the record in memory only. Finding 42 in storage afterwards proves that the exit
  // button saves before it quits.
  Profile::record().plObjResGold = 42;  // a change not yet stored
  press("/Canvas/Buttons/Exit");
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_FALSE(gameServices->signedIn());
  EXPECT_EQ(stored().plObjResGold, 42);
}

TEST_F(MainMenuTest, PlayOpensTheLevelSelectWithTimeRunning) {
  engine.setTimeScale(0.0f);  // as a level left from its pause panel leaves it
  enter("0");
  EXPECT_EQ(engine.timeScale(), 1.0f);
  press("/Canvas/Buttons/Play");
  // The button only asks for the new scene; the change takes place in the frame that follows.
  play(1);
  EXPECT_EQ(scene().number(), 1);
}

TEST_F(MainMenuTest, LabelsFollowTheLanguageAtOnce) {
  enter("0");
  EXPECT_EQ(text("/Canvas/Buttons/Play/Text"), "Play");
  EXPECT_EQ(text("/Canvas/OptionsPanel/Music/Caption"), "Music volume");
  // The credits' second text shows on the panel and at the foot of the menu.
  EXPECT_EQ(text("/Canvas/CreditsPanel/Thanks"), "Thank you for playing!");
  EXPECT_EQ(text("/Canvas/Thanks"), "Thank you for playing!");
  press("/Canvas/Buttons/Options");
  play(1);
  EXPECT_EQ(text("/Canvas/OptionsPanel/TestSection/BuildFerm/Text"), "Farm");
  press("/Canvas/OptionsPanel/Language/Flag");
  // The new language is read one frame after the flag is pressed, and the labels follow without
  // the scene being loaded again.
  play(1);
  EXPECT_EQ(text("/Canvas/Buttons/Play/Text"), "Играть");
  EXPECT_EQ(text("/Canvas/OptionsPanel/Music/Caption"), "Громкость музыки");
  EXPECT_EQ(text("/Canvas/OptionsPanel/TestSection/BuildFerm/Text"), "Ферма");
  // This test does not open the instructions panel, so its labels have to change language while
  // they are hidden.
  EXPECT_EQ(text("/Canvas/InstructionsPanel/Pages/Goal/Title"), "Цель");
}

TEST_F(MainMenuTest, TheHelpPageListsTheKeysAndGamepadControlsOfEachOrder) {
  // Described before the scene loads, so the help page finds the order when it fills its rows. The
  // raw names are turned into words: "Up" becomes "Up arrow" and "dpup" becomes "D-pad up", joined
  // by commas.
  input.describe({"Ahead", {"W", "Up"}, {"dpup", "leftstick-up"}});
  enter("0");
  press("/Canvas/Buttons/Instructions");
  press("/Canvas/InstructionsPanel/Tabs/TabControls");
  play(1);
  // Choosing the controls tab must also hide the page that was open before it.
  EXPECT_FALSE(shown("/Canvas/InstructionsPanel/Pages/Goal"));
  EXPECT_EQ(text("/Canvas/InstructionsPanel/Pages/Controls/Action0"), "Ahead");
  EXPECT_EQ(text("/Canvas/InstructionsPanel/Pages/Controls/Keys0"), "W, Up arrow");
  EXPECT_EQ(text("/Canvas/InstructionsPanel/Pages/Controls/Pad0"), "D-pad up, left stick up");
  // An order nothing feeds says so.
  EXPECT_EQ(text("/Canvas/InstructionsPanel/Pages/Controls/Keys1"), "-");
}

TEST_F(MainMenuTest, TheStoreLinkOpensTheAddressOfTheSettings) {
  enter("0");
  press("/Canvas/Buttons/Options");
  press("/Canvas/OptionsPanel/Store/Link");
  // Fatal, because the next line reads the first entry and would reach outside an empty list.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], settings.storePageAddress);
}

TEST_F(MainMenuTest, TheLeaderboardShowsTheBestScoresOfEachKindWithTheirDates) {
  enter("0");
  play(1);
  // Twelve scores in rising order for a list of ten rows: 12 comes first, 3 comes tenth, and 1 and
  // 2 drop out. The standing clock gives them all the same date.
  for (int day = 1; day <= 12; ++day) gameServices->reportScore(day, settings.leaderboardId, ScoreKind::Days);
  // Zero is a real score and takes a row of its own; the row after it stays blank.
  gameServices->reportScore(0, settings.leaderboardId, ScoreKind::Wrecks);
  EXPECT_FALSE(shown("/Canvas/LeaderboardPanel"));
  press("/Canvas/Buttons/Leaderboard");
  play(1);
  EXPECT_TRUE(shown("/Canvas/LeaderboardPanel"));
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/Days0"), "1.  12    2026-03-01 10:00 UTC");
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/Days9"), "10.  3    2026-03-01 10:00 UTC");
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/Wrecks0"), "1.  0    2026-03-01 10:00 UTC");
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/Wrecks1"), "");
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/DaysTitle"), "Days survived");
  press("/Canvas/LeaderboardPanel/Back");
  EXPECT_FALSE(shown("/Canvas/LeaderboardPanel"));
}

TEST_F(MainMenuTest, AnEmptyLeaderboardSaysSo) {
  enter("0");
  play(1);
  press("/Canvas/Buttons/Leaderboard");
  // The message goes into the first row of each list, the same labels that otherwise hold the best
  // score.
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/Days0"), "No scores yet");
  EXPECT_EQ(text("/Canvas/LeaderboardPanel/Wrecks0"), "No scores yet");
}

class OfflineMenuTest : public FrontendFixture {
 protected:
  // The flag chooses the services that refuse a sign-in; the rest of the set-up is the same as for
  // the online menu.
  OfflineMenuTest() : FrontendFixture(true) {}
};

TEST_F(OfflineMenuTest, AFailedSignInIsLoggedAndTheMenuWorksOn) {
  enter("0");
  play(1);
  EXPECT_TRUE(engine.log().contains("Login failed for some reason"));
  press("/Canvas/Buttons/Leaderboard");
  // Without a sign-in the leaderboard button leaves its panel closed and writes the reason to the
  // log.
  EXPECT_FALSE(shown("/Canvas/LeaderboardPanel"));
  EXPECT_TRUE(engine.log().contains("leaderboard not shown: not signed in"));
  press("/Canvas/Buttons/Play");
  play(1);
  EXPECT_EQ(scene().number(), 1);
}

}  // namespace
}  // namespace bs::test
