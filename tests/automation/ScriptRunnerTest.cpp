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

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    registerAllComponents(engine);
    assets = AssetFolder(repositoryAssets());
    engine.setAssets(&assets);
    auto opened = PreferenceStore::open(data.path(), engine.log());
    ASSERT_TRUE(opened.ok()) << opened.error;
    store = std::move(opened.store);
    Profile::connect(store.get(), &engine.log());
  }
  void TearDown() override { Profile::connect(nullptr, nullptr); }

  struct Run {
    int status;
    std::string error;
  };
  Run run(const std::string& script) {
    ScriptHost host{engine, widgets, input, store.get(), nullptr, [this] {
                      engine.frame(1.0f / 60.0f);
                      if (++framesRun == quitAfterFrames) engine.quit();
                    }};
    ScriptRunner runner(host);
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    int status = runner.runText(script, "case.scn");
    std::string error = ::testing::internal::GetCapturedStderr();
    printed = ::testing::internal::GetCapturedStdout();
    return {status, error};
  }

  Engine engine;
  AssetFolder assets;
  TempFolder data;
  std::unique_ptr<PreferenceStore> store;
  WidgetSystem widgets;
  Input input;
  std::string printed;
  int framesRun = 0;
  int quitAfterFrames = -1;  // the game asks to quit after this many frames
};

TEST_F(ScriptRunnerTest, FailedExpectationExitsOneNamingFileLineAndValues) {
  Run r = run("load demo\n# a comment\n\nexpect DemoBell.rings == 3\nexpect DemoBell.rings == 0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.error, "case.scn:4: expected DemoBell.rings == 3, got 0\n");
}

TEST_F(ScriptRunnerTest, LinesThatCannotRunExitTwoNamingTheLine) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"load demo\nfly away\n", "case.scn:2: unknown command 'fly'"},
      {"load demo\nexpect Galleon.speed == 1\n", "case.scn:2: unknown name Galleon"},
      {"load demo\nexpect DemoBell.wings == 1\n", "case.scn:2: unknown name DemoBell.wings"},
      {"load demo\ncall DemoBell.Sink\n", "case.scn:2: DemoBell has no operation Sink"},
      {"load demo\nframes many\n", "case.scn:2: expected a number, got \"many\""},
      {"load nowhere\n", "case.scn:1: no scene nowhere"},
      {"load demo\nexpect DemoBell.rings ~ 1\n", "case.scn:2: unknown operator '~'"},
      {"expect log contains \"open\n", "case.scn:1: unclosed quote"},
      {"profile set plGold 3\n", "case.scn:1: the profile has no field plGold"},
      {"load demo\nset DemoBell.interval fast\n", "case.scn:2: DemoBell.interval: expected a number"},
      {"load demo\nclick DemoBell.label\n", "case.scn:2: DemoBell.label is not a button"},
      {"load demo\nset DemoBell.label.active false\n", "case.scn:2: unknown name DemoBell.label.active"},
      {"load demo\nexpect count.Enemies == 0\n", "case.scn:2: unknown tag Enemies"},
      {"load demo\nplace tag:player 0 0 0\n", "case.scn:2: unknown tag player"},
  };
  for (const Case& c : cases) {
    Run r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_THAT(r.error, HasSubstr(c.message)) << c.script;
  }
}

// The game quits three frames into `frames 10`: what is left of the script cannot run.
TEST_F(ScriptRunnerTest, ACheckLeftWhenTheGameQuitsFailsTheScript) {
  quitAfterFrames = 3;
  Run r = run("load demo\nframes 10\n# then\nexpect DemoBell.rings == 99\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.error, HasSubstr("case.scn:4: the game quit before this line could run"));
}

TEST_F(ScriptRunnerTest, OnlyCommentsLeftWhenTheGameQuitsIsASuccess) {
  quitAfterFrames = 3;
  EXPECT_EQ(run("load demo\nframes 10\n# nothing more to check\n\n").status, 0);
}

TEST_F(ScriptRunnerTest, PreferencesProfileRollsClockAndKeptValues) {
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
  EXPECT_EQ(printed, "15\n");
  EXPECT_EQ(Clock::toText(engine.clock().now()), "2026-01-02T00:30:00Z");
  EXPECT_EQ(engine.random().range(0, 10), 3);
  EXPECT_EQ(engine.random().range(0.0f, 1.0f), 0.25f);
  EXPECT_NE(store->getText("ResourceOne")->find("\"plObjResGold\":15"), std::string::npos);
}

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

TEST_F(ScriptRunnerTest, PointerPressIsOnePressOfThePrimaryButton) {
  EXPECT_EQ(run("load demo\npointer-press\npointer-press\n").status, 0);
  EXPECT_EQ(input.pointerPressCount(), 2u);
  EXPECT_TRUE(input.pointerPressed()) << "seen by the frame that follows";
  Run r = run("pointer-press twice\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.error, "case.scn:1: expected: pointer-press\n");
}

TEST(ScriptWords, QuotesAndEscapes) {
  EXPECT_EQ(splitScriptWords(R"(expect A.text == "two words" # note)"),
            (std::vector<std::string>{"expect", "A.text", "==", "two words"}));
  EXPECT_EQ(splitScriptWords(R"(x "a \"quoted\" \\ word")"), (std::vector<std::string>{"x", "a \"quoted\" \\ word"}));
  EXPECT_EQ(splitScriptWords(R"(x "")"), (std::vector<std::string>{"x", ""}));
  EXPECT_THROW(splitScriptWords("x \"open"), std::invalid_argument);
}

}  // namespace
}  // namespace bs::test
