/*
 * Runs small scenario scripts through ScriptRunner against a real engine, the repository's assets
 * and a throwaway preference store, then checks exit status, error text, printed text and the
 * state left behind. The fixture connects the profile to the store before each test and
 * disconnects it afterwards. Its run() feeds script text to a fresh runner with a
 * sixtieth-of-a-second frame as the clock. Engine, store, input and frame counter live as long as
 * the fixture, so a second run() in one test starts from what the first left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ComponentRegistration.h"
#include "automation/ScriptRunner.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/WidgetSystem.h"
#include "profile/Profile.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

// Shared set-up for script tests. Scripts run under the name case.scn, which is why expected
// errors begin with case.scn and a line counted from 1.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Error output is compared as whole strings in several tests, so the engine's log must not
    // echo into it.
    engine.log().setEcho(false);
    // Component types are registered before any script can load a scene that names them.
    registerAllComponents(engine);
    assets = AssetFolder(repositoryAssets());
    engine.setAssets(&assets);
    auto opened = PreferenceStore::open(data.path(), engine.log());
    // A failed ASSERT returns from SetUp at once, so the profile is never connected to a store
    // that did not open.
    ASSERT_TRUE(opened.ok()) << opened.error;
    store = std::move(opened.store);
    // The profile's connection is static, not held by this fixture, so it has to be made for each
    // test and undone in TearDown.
    Profile::connect(store.get(), &engine.log());
  }
  // gtest calls TearDown before the fixture's members are destroyed, so the profile lets go of the
  // store and log while both still exist.
  void TearDown() override { Profile::connect(nullptr, nullptr); }

  // What one script left. Status is 0 when it ran through, 1 when an expectation or wait failed or
  // the game quit with work left, and 2 when a line could not be run. The error is the whole of
  // stderr.
  struct Run {
    int status;
    std::string error;
  };
  // Runs a script to its end and returns status and stderr; stdout goes to `printed`, replacing
  // what an earlier run left there.
  Run run(const std::string& script) {
    // The last member is the callback the runner uses to advance the game: each call is one frame
    // of 1/60 s, so half a second takes 30 calls.
    ScriptHost host{engine, widgets, input, store.get(), nullptr, [this] {
                      engine.frame(1.0f / 60.0f);
                      // The quit is requested after the chosen frame has finished, so that frame
                      // still counts as run.
                      if (++framesRun == quitAfterFrames) engine.quit();
                    }};
    ScriptRunner runner(host);
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    int status = runner.runText(script, "case.scn");
    // gtest allows one capture per stream at a time, so both are ended here before the next run()
    // can start its own.
    std::string error = ::testing::internal::GetCapturedStderr();
    printed = ::testing::internal::GetCapturedStdout();
    return {status, error};
  }

  // Declared first and so destroyed last: the store is opened with this engine's log and goes away
  // before it.
  Engine engine;
  AssetFolder assets;
  TempFolder data;
  std::unique_ptr<PreferenceStore> store;
  WidgetSystem widgets;
  Input input;
  std::string printed;
  // Counts over all run() calls of a test, including the frame that `load` runs; a test that
  // measures one script sets it back to 0 first.
  int framesRun = 0;
  // With -1 the game does not quit, because the counter only rises from 0 and cannot equal it.
  int quitAfterFrames = -1;  // the game asks to quit after this many frames
};

TEST_F(ScriptRunnerTest, FailedExpectationExitsOneNamingFileLineAndValues) {
  Run r = run("load demo\n# a comment\n\nexpect DemoBell.rings == 3\nexpect DemoBell.rings == 0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.error, "case.scn:4: expected DemoBell.rings == 3, got 0\n");
}

// Status 2 separates a mistake in the script from a failed check, which gives 1. Misspelt names
// matter most: `expect count.Galleons == 0` or `expect exists Galleon == false` would otherwise
// pass without testing anything.
TEST_F(ScriptRunnerTest, LinesThatCannotRunExitTwoNamingTheLine) {
  struct Case {
    std::string script;
    std::string message;
  };
  // Several numbers sit just past a limit: 18446744073709551616 is one more than the largest
  // 64-bit unsigned value, and 3.5e38 is beyond the largest float, about 3.4e38. Bytes are counted
  // from 1, so in `ok` followed by 0xFF the bad byte is number 3.
  const Case cases[] = {
      {"load demo\nfly away\n", "case.scn:2: unknown command 'fly'"},
      {"load demo\nexpect Galleon.speed == 1\n", "case.scn:2: unknown name Galleon"},
      {"load demo\nexpect DemoBell.wings == 1\n", "case.scn:2: unknown name DemoBell.wings"},
      {"load demo\ncall DemoBell.Sink\n", "case.scn:2: DemoBell has no operation Sink"},
      {"load demo\nframes many\n", "case.scn:2: expected a number, got \"many\""},
      {"load nowhere\n", "case.scn:1: no scene nowhere"},
      {"sign-in\n", "case.scn:1: no game services"},
      {"load demo\nexpect DemoBell.rings ~ 1\n", "case.scn:2: unknown operator '~'"},
      {"expect log contains \"open\n", "case.scn:1: unclosed quote"},
      {"profile set plGold 3\n", "case.scn:1: the profile has no field plGold"},
      {"load demo\nset DemoBell.interval fast\n", "case.scn:2: DemoBell.interval: expected a number"},
      {"load demo\nclick DemoBell.label\n", "case.scn:2: DemoBell.label is not a button"},
      {"load demo\nset DemoBell.label.active false\n", "case.scn:2: unknown name DemoBell.label.active"},
      {"load demo\nexpect count.Enemies == 0\n", "case.scn:2: unknown name Enemies: no such type or tag"},
      {"load demo\nplace tag:player 0 0 0\n", "case.scn:2: unknown tag player"},
      // Field values are JSON text, which must be UTF-8 (this used to end in an uncaught exception).
      {"load demo\nset DemoBell.label.text ok\xff\xfe\n", "case.scn:2: DemoBell.label.text: the value is not UTF-8 text (byte 3)"},
      {"profile set plLastSession \xc3\n", "case.scn:1: plLastSession: expected UTF-8 text"},
      // Numbers are checked against the range of what they become before any conversion.
      {"frames 1e19\n", "case.scn:1: expected a whole number of frames from 0 to 100000000, got \"1e19\""},
      {"frames -1\n", "case.scn:1: expected a whole number of frames"},
      {"seed 1e300\n", "case.scn:1: expected a whole number from 0 to 18446744073709551615, got \"1e300\""},
      {"seed 18446744073709551616\n", "case.scn:1: expected a whole number from 0 to 18446744073709551615"},
      {"clock +1e300h\n", "case.scn:1: expected hours from -1000000 to +1000000"},
      {"rolls 1 1e300\n", "case.scn:1: expected a 32-bit number, got \"1e300\""},
      {"run 1e7\n", "case.scn:1: expected seconds from 0 to 1000000"},
      {"load demo\nplace path:/Canvas 0 3.5e38 0\n", "case.scn:2: expected a 32-bit number, got \"3.5e38\""},
      {"load demo\nset DemoBell.rotation fast\n", "case.scn:2: DemoBell.rotation: expected [x, y, z]"},
      {"load demo\nplace path:/Bell rotation 0 north 0\n", "case.scn:2: path:/Bell rotation: expected a number"},
      {"load demo\nexpect DemoBell.object.rings == 0\n", "case.scn:2: unknown name DemoBell.object.rings (rings is not one of an object's own"},
      {"load demo\nexpect count.Galleons == 0\n", "case.scn:2: unknown name Galleons: no such type or tag"},
      {"load demo\nexpect count.tag:Pirate == 0\n", "case.scn:2: unknown tag Pirate"},
      {"load demo\nexpect exists tag:Pirate == false\n", "case.scn:2: unknown tag Pirate"},
      {"load demo\nexpect exists Galleon == false\n", "case.scn:2: unknown name Galleon"},
      {"load demo\nexpect exists DemoBell.wings == false\n", "case.scn:2: unknown name DemoBell.wings"},
      {"load demo\nexpect DemoBell.rings == 1 + many\n", "case.scn:2: in 1 + many: expected a number, got \"many\""},
      {"load demo\nexpect DemoBell.rings == 1 / 0\n", "case.scn:2: in 1 / 0: division by zero"},
      {"load demo\nexpect DemoBell.rings\n", "case.scn:2: expected: expect QUERY OP VALUE"},
      {"load demo\nexpect DemoBell.distance Sun == 0\n", "case.scn:2: unknown name Sun"},
      {"load demo\nexpect DemoBell.distance DemoBell.label.text == 0\n", "is not a point: expected an object or [x, y, z], got Rings: 0"},
      {"load demo\ncall Kompas.WrapAngle\n", "case.scn:2: Kompas.WrapAngle: takes 1 value, got 0"},
      {"load demo\ncall Kompas.WrapAngle north\n", "case.scn:2: Kompas.WrapAngle: value 1: expected a number, got \"north\""},
      {"load demo\nexpect call DemoBell.Ring == 1\n", "case.scn:2: DemoBell.Ring gives no value"},
      {"load demo\ncall Slider.SetValue 0.5\n", "case.scn:2: no Slider in scene demo"},
      {"load demo\nwait-until DemoBell.rings > 0\n", "case.scn:2: expected: wait-until QUERY OP VALUE max SECONDS"},
      {"load demo\nwait-until DemoBell.rings > 0 max soon\n", "case.scn:2: expected seconds from 0 to 1000000 after max"},
      {"load demo\nwait-until DemoBell.wings > 0 max 1\n", "case.scn:2: unknown name DemoBell.wings"},
      {"pref delete\n", "case.scn:1: expected: pref set KEY TEXT, pref get KEY or pref delete KEY"},
  };
  // The cases share one engine and store, so each script loads the scene it needs itself.
  for (const Case& c : cases) {
    Run r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    // Only a part is matched, as many entries leave out the end of the message.
    EXPECT_THAT(r.error, HasSubstr(c.message)) << c.script;
  }
}

// The game quits three frames into `frames 10`: what is left of the script cannot run.
TEST_F(ScriptRunnerTest, ACheckLeftWhenTheGameQuitsFailsTheScript) {
  // Must be set before run(), since the callback compares it after each frame.
  quitAfterFrames = 3;
  Run r = run("load demo\nframes 10\n# then\nexpect DemoBell.rings == 99\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.error, HasSubstr("case.scn:4: the game quit before this line could run"));
}

// The counterpart of the test above: the same early quit, but with only a comment and a blank line
// remaining, no check is lost and the script succeeds.
TEST_F(ScriptRunnerTest, OnlyCommentsLeftWhenTheGameQuitsIsASuccess) {
  quitAfterFrames = 3;
  EXPECT_EQ(run("load demo\nframes 10\n# nothing more to check\n\n").status, 0);
}

// A quoted key keeps its spaces, and the text starts after its closing quote.
TEST_F(ScriptRunnerTest, APreferenceKeyInQuotesTakesTheTextAfterIt) {
  // Without the quotes the key would end at the first space, leaving `Key` as part of the text.
  Run r = run("pref set \"Odd Key\" after the key\npref get \"Odd Key\"\n");
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(printed, "after the key\n");
}

// One long script in which later lines rely on earlier ones, followed by checks made directly on
// the engine and store, so that a command and its query cannot agree with each other while both
// miss the real state.
TEST_F(ScriptRunnerTest, PreferencesProfileRollsClockAndKeptValues) {
  // `pref set` takes the rest of the line as it stands, so the # there starts no comment. `$rings`
  // is the value kept before the call, which lets the next check see a change without knowing the
  // count.
  Run r = run(
      "pref set Language en_US with spaces # kept as text\n"
      "expect pref.Language == \"en_US with spaces # kept as text\"\n"
      "profile set plObjResGold 15\n"
      "expect profile.plObjResGold == 15\n"
      "profile set plControlRotate 4.5\n"
      "expect profile.plControlRotate == 4.5\n"
      "expect profile.plObjPosition == \"(0, 0, 0)\"\n"
      "profile get plObjResGold\n"
      "clock 2026-01-01T00:00:00Z\n"
      "clock +24h\n"
      "clock +0.5h\n"
      "rolls 3 0.25\n"
      "load demo\n"
      "keep rings DemoBell.rings\n"
      "call DemoBell.Ring\n"
      "expect DemoBell.rings != $rings\n"
      "expect DemoBell.rings > 0\n"
      "expect DemoBell.label.text contains Rings\n"
      "expect DemoBell.label.text !contains Bells\n"
      "expect count.Player == 0\n");
  EXPECT_EQ(r.status, 0) << r.error;
  // Of all these commands only `profile get` prints.
  EXPECT_EQ(printed, "15\n");
  // Clock steps add up: midnight on 1 January plus 24 h plus half an hour is 00:30 on 2 January.
  EXPECT_EQ(Clock::toText(engine.clock().now()), "2026-01-02T00:30:00Z");
  // The two draws take the values in the order `rolls` listed them, so the whole-number draw has
  // to come first. Nothing in the script used them up.
  EXPECT_EQ(engine.random().range(0, 10), 3);
  EXPECT_EQ(engine.random().range(0.0f, 1.0f), 0.25f);
  // The profile field has to reach the store as JSON under its key, not just change in memory.
  EXPECT_NE(store->getText("ResourceOne")->find("\"plObjResGold\":15"), std::string::npos);
}

// Clicking a button that is not clickable is not an error: the line leaves a log message, the
// rings stay at 0 and the script goes on. Clicking something that is no button at all ends with
// status 2 instead.
TEST_F(ScriptRunnerTest, ClickOnlyPressesClickableButtons) {
  // Button[1] is the ring button (the flag button comes first in scene order).
  Run r = run(
      "load demo\n"
      "set Button[1].clickable false\n"
      "click Button[1]\n"
      "expect DemoBell.rings == 0\n"
      "expect log contains \"not pressed: it is not clickable\"\n"
      "set Button[1].clickable true\n"
      "click Button[1]\n"
      "expect DemoBell.rings == 1\n"
      "click path:/Canvas/RingButton\n"
      "expect DemoBell.rings == 2\n");
  EXPECT_EQ(r.status, 0) << r.error;
}

// Angles are read back from 0 up to 360, so a rotation set to -90 reads as 270. `yaw` is the y
// angle alone: setting it to 45 shows in `rotation.y`.
TEST_F(ScriptRunnerTest, RotationsAreReadAsSceneFilesGiveThemAndSetByPlaceOrSet) {
  Run r = run(
      "load demo\n"
      // The sun's file rotation is [60, 160, 0].
      "expect path:/Sun.rotation.x == 60\n"
      "expect path:/Sun.yaw == 160\n"
      "expect path:/Sun.rotation.z == 0\n"
      "place path:/Bell rotation 0 90 0\n"
      "expect DemoBell.yaw == 90\n"
      "expect DemoBell.object.rotation == \"(0, 90, 0)\"\n"
      "set DemoBell.yaw 45\n"
      "expect DemoBell.rotation.y == 45\n"
      "set path:/Bell.rotation [0,-90,0]\n"
      "expect DemoBell.yaw == 270\n"
      "expect DemoBell.localRotation.y == 270\n"
      // The needle of a dial under the canvas turns about z.
      "set path:/Canvas/RingButton/Text.object.rotation [0,0,30]\n"
      "expect path:/Canvas/RingButton/Text.localRotation.z == 30\n");
  EXPECT_EQ(r.status, 0) << r.error;
}

// `activeSelf` is the object's own switch and can be set; `active` is read here to see that it
// follows.
TEST_F(ScriptRunnerTest, AnObjectIsPutAwayAndBroughtBackBySettingActiveSelf) {
  Run r = run("load demo\n"
              "set path:/Bell.activeSelf false\n"
              "expect path:/Bell.activeSelf == false\n"
              "expect path:/Bell.active == false\n"
              "set path:/Bell.activeSelf true\n"
              "expect DemoBell.active == true\n");
  EXPECT_EQ(r.status, 0) << r.error;
  // A value that is neither true nor false is refused with an error that names the property, not
  // taken as one of the two.
  Run refused = run("load demo\nset path:/Bell.activeSelf maybe\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.error.find("activeSelf"), std::string::npos) << refused.error;
}

// A component's own field wins over the object's property of the same name; `.object.`
// always reaches the object; `path:` starts any query.
TEST_F(ScriptRunnerTest, AComponentsFieldNamedLikeAnObjectPropertyIsReadable) {
  // WidgetRect has a `position` of its own, [0,40], while its object stands at (0, 0, 0), so the
  // two spellings give different answers. A point such as "(10, 0, -40)" is quoted because its
  // spaces would otherwise split it into several words.
  Run r = run(
      "load demo\n"
      "place path:/Bell 10 0 -40\n"
      "expect DemoBell.position == \"(10, 0, -40)\"\n"
      "expect DemoBell.object.position == \"(10, 0, -40)\"\n"
      "expect DemoBell.object.x == 10\n"
      "expect WidgetRect.position == [0,40]\n"
      "expect WidgetRect.position[1] == 40\n"
      "expect WidgetRect.object.position == \"(0, 0, 0)\"\n"
      "expect path:/Canvas/RingButton.WidgetRect.position[1] == -60\n"
      "expect path:/Canvas/RingButton.Button.clickable == true\n"
      "expect path:/Canvas/RingLabel.text == \"Rings: 0\"\n"
      "expect path:/Bell.DemoBell.rings == 0\n"
      "expect path:/Bell.label.text == \"Rings: 0\"\n"
      "expect path:/Bell.activeSelf == true\n"
      "expect tag:MainCamera.name == Camera\n"
      "expect DemoBell.label.object == /Canvas/RingLabel\n");
  EXPECT_EQ(r.status, 0) << r.error;
}

TEST_F(ScriptRunnerTest, CountsAndPresenceNeedNoFailingLookup) {
  // A known type, tag or field with nothing behind it gives 0 or false, even through an index past
  // the end such as DemoBell[1].label.text. After 2.05 s two buoys have joined the first bell,
  // which makes three.
  Run r = run(
      "load demo\n"
      "expect count.DemoBell == 1\n"
      "expect count.tag:Water == 1\n"
      "expect count.Water == 1\n"
      "expect count.tag:Player == 0\n"
      "expect exists DemoBell == true\n"
      "expect exists DemoBell[1] == false\n"
      "expect exists DemoBell[1].label.text == false\n"
      "expect exists tag:Player == false\n"
      "expect exists path:/Nowhere == false\n"
      "expect exists path:/Bell.Rigidbody == false\n"
      "expect exists path:/Bell.DemoBell == true\n"
      "expect exists DemoBell.label == true\n"
      "run 2.05\n"
      // Each buoy carries a bell of its own.
      "expect count.DemoBell == 3\n"
      "expect exists DemoBell[2] == true\n"
      "expect exists DemoBell[2].titleLabel == false\n");
  EXPECT_EQ(r.status, 0) << r.error;
}

TEST_F(ScriptRunnerTest, CallsGiveTheirResultToPrintKeepAndExpect) {
  // WrapAngle brings 190 to 190 - 360 = -170 and 270 to -90. LaunchSpeed for 100, 0, 45 and -9.81
  // is the root of 100 * 981 / (0.5 * 100 * 3) = 654, about 25.573, hence the narrow bounds. With
  // height and elevation both 0 the divisor is zero, and the missing result reads as null.
  Run r = run(
      // A function of its values alone needs no scene.
      "expect call Kompas.WrapAngle 190 == -170\n"
      "print call Kompas.WrapAngle 270\n"
      "keep speed call BattaryFireGun1.LaunchSpeed 100 0 45 -9.81\n"
      "expect $speed > 25.57\n"
      "expect $speed < 25.58\n"
      "expect call BattaryFireGun1.LaunchSpeed 50 0 0 -9.81 == null\n"
      "load demo\n"
      "expect call Button[1].Press == true\n"
      "expect DemoBell.rings == 1\n"
      "call Button[1].Press\n"
      "expect DemoBell.rings == 2\n");
  EXPECT_EQ(r.status, 0) << r.error;
  // Only `print` writes the result; `keep`, `expect` and a bare `call` leave stdout alone.
  EXPECT_EQ(printed, "-90\n");
}

TEST_F(ScriptRunnerTest, ExpectationsWorkOutArithmeticAndDistances) {
  // `*` and `/` bind before `+` and `-`: with a start of 1, 1 * 2 - 1 + 20 / 2 is 11, the same as
  // start + 10, while working strictly left to right would give 10.5. The distances are a 3-4-5
  // triangle, and from (3, 4, 0) to (3, 4, 12) it is 12. A point may come from an object, a kept
  // value, quoted text or a list.
  Run r = run(
      "load demo\n"
      "keep start DemoBell.frames\n"
      "frames 10\n"
      "expect DemoBell.frames == $start + 10\n"
      "expect DemoBell.frames == $start * 2 - $start + 20 / 2\n"
      "expect DemoBell.frames > $start + 9.5\n"
      "place path:/Bell 3 4 0\n"
      "place path:/Sea 0 0 0\n"
      "expect DemoBell.distance path:/Sea == 5\n"
      "expect path:/Sea.distance DemoBell == 5\n"
      "keep p DemoBell.position\n"
      "expect path:/Sea.distance $p == 5\n"
      "expect DemoBell.distance \"(3, 4, 12)\" == 12\n"
      "expect DemoBell.distance [0,0,0] == 5\n"
      "print DemoBell.distance path:/Sea\n"
      "keep t time\n"
      "run 1\n"
      "expect time == $t + 1\n");
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_EQ(printed, "5\n");
  // Three frames against an expected four fails by one, and the message repeats the expression as
  // written, `$start + 4`.
  Run failed = run("load demo\nkeep start DemoBell.frames\nframes 3\nexpect DemoBell.frames == $start + 4\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.error, HasSubstr("case.scn:4: expected DemoBell.frames == $start + 4, got "));
}

// A condition already true runs no frame; one that comes true stops the wait at once; a
// lookup that finds nothing yet is waited on; at the limit the last value is shown.
TEST_F(ScriptRunnerTest, WaitUntilStopsWhenTheConditionHoldsAndFailsWithTheLastValueSeen) {
  // DemoBell[3] does not exist at first, so that wait also covers the time until a fourth bell
  // appears, and the count after it is 4.
  Run r = run(
      "load demo\n"
      "keep start DemoBell.frames\n"
      "wait-until DemoBell.buoys == 0 max 5\n"
      "expect DemoBell.frames == $start\n"
      "wait-until DemoBell.buoys >= 2 max 5\n"
      "expect DemoBell.buoys == 2\n"
      "expect DemoBell.frames < $start + 125\n"
      "wait-until DemoBell[3].buoys == 0 max 3\n"
      "expect count.DemoBell == 4\n");
  EXPECT_EQ(r.status, 0) << r.error;

  // The first script has already moved the counter, and the exact count below needs a start from
  // zero.
  framesRun = 0;
  Run late = run("load demo\nwait-until DemoBell.rings > 0 max 0.5\n");
  EXPECT_EQ(late.status, 1);
  EXPECT_EQ(late.error, "case.scn:2: expected DemoBell.rings > 0 within 0.5 s, last seen 0\n");
  EXPECT_EQ(framesRun, 1 + 30) << "one frame to load, then half a second";

  // When the lookup still finds nothing at the limit, the error gives the reason in place of a
  // last value, and the status is 1, as for any wait that runs out.
  Run absent = run("load demo\nwait-until DemoBell[9].rings == 0 max 0.1\n");
  EXPECT_EQ(absent.status, 1);
  EXPECT_THAT(absent.error, HasSubstr("last seen nothing (no DemoBell[9] in scene demo)"));
}

// Deleting a key that is already gone is no error: the second `pref delete` still leaves status 0.
// The store is then asked directly whether the key exists, as a key kept with blank text would not
// count as deleted.
TEST_F(ScriptRunnerTest, PrefDeleteRemovesTheKey) {
  Run r = run(
      "pref set Language en_US\n"
      "expect pref.Language == en_US\n"
      "pref delete Language\n"
      "expect pref.Language == \"\"\n"
      "pref delete Language\n");
  EXPECT_EQ(r.status, 0) << r.error;
  EXPECT_FALSE(store->hasKey("Language"));
}

// Working state that rules depend on reads like a field and refuses to be set.
TEST_F(ScriptRunnerTest, WorkingStateOfTheLevelIsReadableAndNotSettable) {
  // No shot has been fired yet, so `launchSpeed` is null. The last two lines show an object whose
  // own switch is on while it is still not active in the scene.
  Run r = run(
      "load 2\n"
      "expect BattaryFireGun1.fireRate == 0\n"
      "expect BattaryFireGun1.curFireRate == 7\n"
      "expect BattaryFireGun1.launchSpeed == null\n"
      "expect BattaryFireTrigger.curFireRate == 15\n"
      "expect NavigationAgent.hasDestination == false\n"
      "expect path:/Screen/FarWarning/Title.activeSelf == true\n"
      "expect path:/Screen/FarWarning/Title.active == false\n");
  EXPECT_EQ(r.status, 0) << r.error;
  // Reading the same field succeeded above, so it is the setting that is refused, with status 2.
  Run refused = run("load 2\nset BattaryFireGun1.fireRate 3\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_THAT(refused.error, HasSubstr("BattaryFireGun1.fireRate: working state, read-only"));
}

TEST_F(ScriptRunnerTest, PointerPressIsOnePressOfThePrimaryButton) {
  EXPECT_EQ(run("load demo\npointer-press\npointer-press\n").status, 0);
  // Each line adds one press, and no frame runs after them, so both the count and the pressed
  // state are still there to read.
  EXPECT_EQ(input.pointerPressCount(), 2u);
  EXPECT_TRUE(input.pointerPressed()) << "seen by the frame that follows";
  // The command takes no words of its own, so one extra is answered with its usage.
  Run r = run("pointer-press twice\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.error, "case.scn:1: expected: pointer-press\n");
}

// A family's second word picks its form, and what the family needs is checked before that
// form's words are counted; a form told by a keyword takes only a line that fits it whole.
TEST_F(ScriptRunnerTest, FormsAreChosenBeforeTheirWordsAreCounted) {
  struct Case {
    std::string script;
    std::string message;
  };
  // `pref get Language now` gets the usage of `pref get` alone, because the form was already
  // chosen. `profile set plGold` also lacks a value, but the unknown field is reported first.
  // `rotation 1 2` is one number short of the keyword form, so the line is read as plain X Y Z and
  // `rotation` fails as a number.
  const Case cases[] = {
      {"pref\n", "case.scn:1: expected: pref set KEY TEXT, pref get KEY or pref delete KEY\n"},
      {"pref fetch Language\n", "case.scn:1: expected: pref set KEY TEXT, pref get KEY or pref delete KEY\n"},
      {"pref get Language now\n", "case.scn:1: expected: pref get KEY\n"},
      {"profile fetch plObjResGold\n", "case.scn:1: expected: profile set FIELD VALUE or profile get FIELD\n"},
      {"profile set plGold\n", "case.scn:1: the profile has no field plGold\n"},
      {"profile set plObjResGold\n", "case.scn:1: expected: profile set FIELD VALUE\n"},
      {"load demo\nplace path:/Bell rotation 1 2\n", "case.scn:2: expected a number, got \"rotation\"\n"},
      {"load demo\nplace path:/Bell 1 2 3 4\n", "case.scn:2: expected: place TARGET X Y Z\n"},
      {"load demo\nexpect DemoBell.rings ==\n", "case.scn:2: expected: expect QUERY OP VALUE\n"},
      {"load demo\nwait-until DemoBell.rings > 0 until 1\n",
       "case.scn:2: expected: wait-until QUERY OP VALUE max SECONDS\n"},
  };
  for (const Case& c : cases) {
    Run r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    // Compared whole, unlike the longer table above: a usage listing every form must not pass for
    // the usage of one.
    EXPECT_EQ(r.error, c.message) << c.script;
  }
}

// The same line with a store present is answered with the usage of `pref get`, so the message here
// shows which check comes first.
TEST_F(ScriptRunnerTest, APrefLineWithoutAStoreIsToldSoBeforeItsWordsAreCounted) {
  // Built by hand because run() passes the fixture's store. The frame callback can be empty, as
  // the script runs no frames.
  ScriptHost host{engine, widgets, input, nullptr, nullptr, [] {}};
  ScriptRunner runner(host);
  ::testing::internal::CaptureStderr();
  int status = runner.runText("pref get Language now\n", "case.scn");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "case.scn:1: no preference store\n");
  EXPECT_EQ(status, 2);
}

// Tests the word splitter by itself, without an engine. Quotes group words and are dropped, and a
// # outside them ends the line.
TEST(ScriptWords, QuotesAndEscapes) {
  EXPECT_EQ(splitScriptWords(R"(expect A.text == "two words" # note)"),
            (std::vector<std::string>{"expect", "A.text", "==", "two words"}));
  // Inside quotes a backslash keeps the next quote or backslash as a plain character, so the
  // escaped quotes do not end the word.
  EXPECT_EQ(splitScriptWords(R"(x "a \"quoted\" \\ word")"), (std::vector<std::string>{"x", "a \"quoted\" \\ word"}));
  // An empty pair of quotes still counts as a word; dropping it would shift the words after it and
  // change the count.
  EXPECT_EQ(splitScriptWords(R"(x "")"), (std::vector<std::string>{"x", ""}));
  // An open quote is reported by throwing; in a script the same mistake shows as `unclosed quote`
  // with status 2.
  EXPECT_THROW(splitScriptWords("x \"open"), std::invalid_argument);
}

}  // namespace
}  // namespace bs::test
