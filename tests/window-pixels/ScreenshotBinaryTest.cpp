#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <SDL.h>
#include <stb_image.h>

#include "support/TestAssets.h"
#include "window-pixels/DrawnWindow.h"
#include "window-pixels/PixelChecks.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

struct GameRun {
  int status = -1;
  std::string output;
};

// The game binary in a window (offscreen when there is no display), with its own data folder.
GameRun runGame(const std::string& environment, const std::string& arguments, const TempFolder& data) {
  useDriversWithoutDevices();
  std::string command = environment + " " + BROADSIDE_BINARY + " --data-dir " + data.path().string() + " " +
                        arguments + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

Image readPng(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                 &stbi_image_free);
  Image image;
  if (!data) return image;
  image = Image(width, height);
  std::copy(data.get(), data.get() + image.pixels.size(), image.pixels.begin());
  return image;
}

struct DisplaySize {
  int width = 0;
  int height = 0;
};

// The desktop size of the first display, as the game's video driver sees it (Xvfb's screen,
// or 1024x768 for SDL's offscreen driver).
DisplaySize displaySize() {
  useDriversWithoutDevices();
  DisplaySize size;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return size;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) size = {mode.w, mode.h};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return size;
}

TEST(ScreenshotBinary, WritesThePictureOfTheWindowAtTheAskedSize) {
  TempFolder data;
  std::filesystem::path file = data.path() / "gallery.png";
  GameRun run = runGame("", "--scene gallery --window 960x540 --screenshot " + file.string() + " --screenshot-after 0.3",
                    data);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("screenshot written to " + file.string()));
  Image image = readPng(file);
  ASSERT_EQ(image.width, 960);
  ASSERT_EQ(image.height, 540);
  EXPECT_GT(distinctColours(image), 1000);
  EXPECT_GT(countPixels(image, {0, 270, 960, 270}, looksLikeSea), 960 * 270 * 35 / 100);
}

TEST(ScreenshotBinary, FullscreenFillsTheDisplay) {
  TempFolder data;
  std::filesystem::path file = data.path() / "full.png";
  GameRun run = runGame("", "--scene gallery --window 640x360 --fullscreen --screenshot " + file.string() +
                            " --screenshot-after 0.1",
                    data);
  ASSERT_EQ(run.status, 0) << run.output;
  Image image = readPng(file);
  // Whatever the display is, it is larger than the window asked for, and the window covers it.
  EXPECT_GT(image.width * image.height, 640 * 360) << image.width << "x" << image.height;
  DisplaySize display = displaySize();
  EXPECT_EQ(image.width, display.width);
  EXPECT_EQ(image.height, display.height);
}

TEST(ScreenshotBinary, FailuresAreNamed) {
  TempFolder data;
  GameRun badFolder = runGame("", "--scene gallery --screenshot " + (data.path() / "no/such/folder.png").string() +
                                  " --screenshot-after 0",
                          data);
  EXPECT_EQ(badFolder.status, 2);
  EXPECT_THAT(badFolder.output, HasSubstr("does not exist"));

  // No display at all: SDL would fall back to drawing unseen, which looks like a hung game.
  // The one line that says so is all there is: no sound or display driver's noise before it.
  GameRun noDisplay =
      runGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER XDG_RUNTIME_DIR=",
              "--scene gallery --screenshot " + (data.path() / "x.png").string(), data);
  EXPECT_EQ(noDisplay.status, 2);
  EXPECT_EQ(noDisplay.output.rfind("broadside: no display", 0), 0u) << noDisplay.output;
  EXPECT_EQ(std::count(noDisplay.output.begin(), noDisplay.output.end(), '\n'), 1) << noDisplay.output;
  EXPECT_THAT(noDisplay.output, HasSubstr("--headless"));
  EXPECT_FALSE(std::filesystem::exists(data.path() / "x.png"));
}

// Headless with no script runs on until stopped: it says so, instead of seeming to hang.
TEST(ScreenshotBinary, HeadlessWithoutAScriptSaysWhatItDoes) {
  TempFolder data;
  GameRun run = runGame("timeout --preserve-status -s INT 2", "--headless --scene 1", data);
  EXPECT_EQ(run.status, 0) << "an interrupt ends it cleanly: " << run.output;
  EXPECT_THAT(run.output, HasSubstr("running scene 1 headless with no script"));
  EXPECT_THAT(run.output, HasSubstr("--script FILE"));
}

}  // namespace
}  // namespace bs::test
