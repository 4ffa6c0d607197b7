#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/WindowSession.h"
#include "platform/render/artkit/Image.h"
#include "support/TestAssets.h"

namespace bs {
class Inspector;
struct PlResObj;
}

namespace bs::test {

// The game as a player sees it: the application on a scene, in a real window with the
// real renderer. Draws offscreen (SDL's offscreen driver on EGL) when there is no display,
// and always under ctest, which asks for that driver.
class DrawnWindow {
 public:
  // `language` plays the device language of a first start (ru_RU or en_US).
  DrawnWindow(const std::string& scene, int width, int height, std::optional<std::string> language = std::nullopt);
  DrawnWindow(const DrawnWindow&) = delete;
  DrawnWindow& operator=(const DrawnWindow&) = delete;
  ~DrawnWindow();

  // Why the window or scene could not be opened; empty when it is up.
  const std::string& error() const { return error_; }

  // Runs and draws frames of 1/60 s, as the window loop does.
  void run(int frames);
  // Draws the current moment again without moving game time (particles, sea and camera
  // stand still), with every icon ready, and reads the pixels back. The inspector is drawn
  // over it when given and open.
  Image still(Inspector* inspector = nullptr);

  Application& application() { return *application_; }
  Scene& scene() { return application_->engine().scene(); }
  WidgetSystem& widgets() { return application_->widgets(); }
  WindowSession& session() { return *session_; }
  // The scene object at a path such as "/Canvas/Title"; null (and a failure) when missing.
  SceneObject* object(const std::string& path);

 private:
  TempFolder data_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<WindowSession> session_;
  std::string error_;
};

// Picks SDL drivers that need no display or sound device unless the caller chose some.
void useDriversWithoutDevices();

// Where the pictures for the documentation go: BROADSIDE_SCREENSHOT_DIR when set, else the
// repository's docs/screenshots. The folder is made when missing.
std::filesystem::path screenshotFolder();

// Level 1 loaded afresh in the window as a player begins it on a profile with the first
// `buildings` buildings standing, after `adjust` set the rest of the record (stocks, crew,
// escort). Returns why it could not be, or nothing.
std::optional<std::string> beginLevelOne(DrawnWindow& window, int buildings,
                                         const std::function<void(PlResObj&)>& adjust = {});

}  // namespace bs::test
