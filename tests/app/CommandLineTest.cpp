/*
 * Tests the option parser in process and the built program from outside. The CommandLine tests
 * call parse and look at the options or the error text. The Binary tests start the program through
 * runBinary and check its exit status and what it printed. In the cases here, status 0 means
 * success, 1 a script expectation that failed, and 2 bad usage or input that could not be used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, EveryOptionParses) {
  // Most values follow as the next argument; --ads=fail covers the form joined by an equals sign.
  auto r = CommandLine::parse({"--headless",
                               "--script",
                               "a.scn",
                               "--scene",
                               "2",
                               "--seed",
                               "7",
                               "--clock",
                               "2026-01-01T00:00:00Z",
                               "--data-dir",
                               "saves",
                               "--language",
                               "ru_RU",
                               "--window",
                               "1920x1080",
                               "--ads=fail",
                               "--services",
                               "offline",
                               "--frame-time",
                               "0.02",
                               "--verbose"});
  // Stops the test on a parse error, since the lines below dereference optional values that might
  // then be empty.
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.script, "a.scn");
  EXPECT_EQ(*o.scene, "2");
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(*o.dataDir, "saves");
  EXPECT_EQ(o.windowWidth, 1920);
  EXPECT_EQ(o.ads, "fail");
  EXPECT_EQ(o.services, "offline");
  EXPECT_FLOAT_EQ(*o.frameTime, 0.02f);
  EXPECT_TRUE(o.verbose);
  // Needs a parse of its own, because --screenshot is refused together with --headless, as a row
  // of the next test shows.
  auto w = CommandLine::parse({"--fullscreen", "--screenshot", "shot.png", "--screenshot-after", "2.5", "--scene",
                               "gallery"});
  ASSERT_TRUE(w.ok()) << w.error;
  EXPECT_EQ(*w.options.screenshot, "shot.png");
  EXPECT_FLOAT_EQ(w.options.screenshotAfter, 2.5f);
}

TEST(CommandLine, BadOptionsAndValuesAreNamed) {
  // The message is matched as a part of the error, so a row needs to give only the words that name
  // the option and the value.
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--sail"}, "unknown option --sail"},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "-3"}, "bad value \"-3\" for --seed"},
      {{"--seed", "12abc"}, "bad value \"12abc\" for --seed"},
      {{"--language", "de_DE"}, "bad value \"de_DE\" for --language: expected ru_RU or en_US"},
      {{"--window", "10x10"}, "bad value \"10x10\" for --window"},
      {{"--window", "wide"}, "bad value \"wide\" for --window"},
      {{"--clock", "tomorrow"}, "bad value \"tomorrow\" for --clock"},
      {{"--frame-time", "0"}, "bad value \"0\" for --frame-time"},
      {{"--frame-time", "nan"}, "bad value \"nan\" for --frame-time"},
      {{"--ads", "many"}, "bad value \"many\" for --ads"},
      {{"--scene", "../3"}, "bad value \"../3\" for --scene"},
      {{"--headless=yes"}, "option --headless takes no value"},
      {{"--script", "a.scn"}, "option --script needs --headless"},
      {{"--headless", "--screenshot", "a.png"}, "option --screenshot needs a window"},
  };
  for (const Case& c : cases) {
    auto r = CommandLine::parse(c.arguments);
    EXPECT_FALSE(r.ok()) << c.message;
    EXPECT_THAT(r.error, HasSubstr(c.message));
  }
}

// The real binary: exit status and message for bad usage and input.
int runBinary(const std::string& arguments, std::string* output = nullptr, const std::string& environment = "") {
  // Joining error output to the pipe lets a check see messages from either stream. The environment
  // text goes in front as a shell assignment, so it must end with a space, as in
  // "BROADSIDE_ASSETS=folder ".
  std::string command = environment + std::string(BROADSIDE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  int status = pclose(pipe);
  // Replaces whatever the string held, so one variable can serve several runs in a row. If the
  // pipe could not be opened, the string keeps its old text.
  if (output) *output = text;
  // Gives -1 unless the process ended by a normal exit, a value that cannot be mistaken for the
  // statuses 0, 1 and 2 expected by the tests.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, ExitStatusesForUsageAndBadInput) {
  TempFolder data;
  // The leading space lets this be joined straight onto the arguments before it.
  std::string folder = " --data-dir " + data.path().string();
  std::string output;
  EXPECT_EQ(runBinary("--bogus", &output), 2);
  EXPECT_THAT(output, HasSubstr("unknown option --bogus"));
  EXPECT_EQ(runBinary("--help", &output), 0);
  EXPECT_THAT(output, HasSubstr("--headless"));
  EXPECT_EQ(runBinary("--version", &output), 0);
  EXPECT_THAT(output, HasSubstr("Broadside"));
  EXPECT_EQ(runBinary("--headless --scene missing" + folder, &output), 2);
  EXPECT_THAT(output, HasSubstr("no scene missing"));

  TestAssets assets;
  // Points the runs that use it at a temporary asset folder, where the settings and scenes can be
  // spoiled without touching the repository's own.
  std::string environment = "BROADSIDE_ASSETS=" + assets.root().string() + " ";
  // The settings file is read first, and every game needs one.
  EXPECT_EQ(runBinary("--headless" + folder, &output, environment), 2);
  EXPECT_THAT(output, HasSubstr("settings.json"));
  // The address has the ftp scheme where https is wanted, and the message has to name both the
  // file and the key.
  assets.write("settings.json", R"({"leaderboardId": "board", "storePageAddress": "ftp://example.com",
    "advertAppId": "a", "advertInterstitialUnit": "b", "advertRewardedUnit": "c"})");
  EXPECT_EQ(runBinary("--headless" + folder, &output, environment), 2);
  EXPECT_THAT(output, HasSubstr("settings.json, key \"storePageAddress\": not an https:// address"));

  AssetFolder real(repositoryAssets());
  // With the real settings in place the program gets past that check and reaches the scene, so the
  // next failure comes from the unknown component type.
  assets.write("settings.json", *real.fetch("settings.json").text);
  assets.write("scenes/broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Sextant"}]}]})");
  EXPECT_EQ(runBinary("--headless --scene broken" + folder, &output, environment), 2);
  EXPECT_THAT(output, HasSubstr("assets/scenes/broken.json: /objects/0/components/0/type: unknown component type"));
}

// A player's run prints only what went wrong; the developer's notes (a scene loaded, say)
// wait for --verbose, and the in-memory log keeps them either way.
TEST(Binary, OnlyErrorsReachTheTerminalUnlessVerbose) {
  TempFolder data;
  TestAssets scripts;
  // The script itself expects the note in the log. Status 0 therefore shows that the note was
  // kept, while the empty output of the first run shows that it was not printed.
  scripts.write("quiet.scn", "load 2\nframes 3\nexpect log contains \"scene 2 loaded\"\n");
  std::string common = "--headless --data-dir " + data.path().string() + " --script " + scripts.root().string();
  std::string output;
  EXPECT_EQ(runBinary(common + "/quiet.scn", &output), 0) << output;
  EXPECT_EQ(output, "");
  EXPECT_EQ(runBinary(common + "/quiet.scn --verbose", &output), 0) << output;
  EXPECT_THAT(output, HasSubstr("scene 2 loaded"));
}

TEST(Binary, ScriptExitStatuses) {
  TempFolder data;
  TestAssets scripts;
  // Both scripts load a scene on their first line and go wrong on the second, so the messages must
  // carry the number 2 after the file name.
  scripts.write("fails.scn", "load demo\nexpect DemoBell.rings == 9\n");
  scripts.write("unknown.scn", "load demo\nsail north\n");
  std::string common = "--headless --data-dir " + data.path().string() + " --script " + scripts.root().string();
  std::string output;
  EXPECT_EQ(runBinary(common + "/fails.scn", &output), 1);
  EXPECT_THAT(output, HasSubstr("fails.scn:2: expected DemoBell.rings == 9, got 0"));
  EXPECT_EQ(runBinary(common + "/unknown.scn", &output), 2);
  EXPECT_THAT(output, HasSubstr("unknown.scn:2: unknown command 'sail'"));
  // This name was never written to the folder, so the run covers a script that cannot be read, not
  // one with bad content.
  EXPECT_EQ(runBinary(common + "/missing.scn", &output), 2);
  EXPECT_THAT(output, HasSubstr("cannot read the script"));
}

}  // namespace
}  // namespace bs::test
