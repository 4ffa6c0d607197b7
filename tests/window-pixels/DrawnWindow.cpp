#include "window-pixels/DrawnWindow.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "island/BuildingList.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs::test {

namespace {
bool unset(const char* name) {
  const char* value = std::getenv(name);
  return !value || !*value;
}
}  // namespace

void useDriversWithoutDevices() {
  // An empty variable counts as unset, which is why setenv is told to overwrite. A DISPLAY with a
  // value keeps SDL's own choice of video driver.
  if (unset("SDL_VIDEODRIVER") && unset("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (unset("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::filesystem::path screenshotFolder() {
  const char* chosen = std::getenv("BROADSIDE_SCREENSHOT_DIR");
  std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                   : std::filesystem::path(BROADSIDE_SOURCE_ASSETS_FOR_TESTS) / ".." /
                                                         "docs" / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

std::optional<std::string> beginLevelOne(DrawnWindow& window, int buildings,
                                         const std::function<void(PlResObj&)>& adjust) {
  PlResObj& record = Profile::record();
  record.plObjGameLavelCur = 1;
  record.statusLavelParam = 1;
  // Buildings are taken in list order from index 0, so 5 marks indices 0 to 4, and a caller
  // wanting the port passes its index plus one.
  for (int index = 0; index < buildings; ++index) record.*BuildingList::at(index).snapshot = 1;
  // Runs after the buildings are marked, so it can also change those.
  if (adjust) adjust(record);
  if (!Profile::SaveProfile()) return "the profile could not be saved";
  return window.application().engine().loadSceneNow("2");
}

DrawnWindow::DrawnWindow(const std::string& scene, int width, int height, std::optional<std::string> language) {
  useDriversWithoutDevices();
  // A fresh data folder is a first start: the record in memory is class-wide, so nothing an
  // earlier window of this process left in it may carry over into this one.
  Profile::record() = PlResObj{};
  CommandLine options;
  options.scene = scene;
  options.seed = 7;
  options.dataDir = data_.path().string();
  options.windowWidth = width;
  options.windowHeight = height;
  options.language = std::move(language);
  application_ = std::make_unique<Application>(options, BROADSIDE_BINARY);
  if (auto failure = application_->start()) {
    error_ = *failure;
    return;
  }
  WindowSession::OpenResult opened =
      WindowSession::open({width, height, false, "Broadside test"}, application_->engine().log());
  if (!opened.session) {
    error_ = opened.error;
    return;
  }
  session_ = std::move(opened.session);
}

// The window and its GL context go before the game's services, as in the window loop.
DrawnWindow::~DrawnWindow() { session_.reset(); }

void DrawnWindow::run(int frames) {
  for (int i = 0; i < frames; ++i) {
    application_->frame(1.0f / 60.0f);
    session_->drawFrame(application_->engine(), widgets());
    session_->show();
  }
}

Image DrawnWindow::still(Inspector* inspector) {
  application_->frame(0.0f);
  // Drawn twice: icons first asked for in the first drawing (a bar at a new size) may be
  // finished and uploaded by its end already, so "none pending" does not mean all were there.
  session_->drawFrame(application_->engine(), widgets(), inspector);
  session_->finishPendingIcons();
  session_->drawFrame(application_->engine(), widgets(), inspector);
  Image image = session_->capture();
  session_->show();
  return image;
}

SceneObject* DrawnWindow::object(const std::string& path) {
  SceneObject* found = scene().findPath(path);
  // ADD_FAILURE marks the test failed but lets it go on, so the caller still receives null.
  if (!found) ADD_FAILURE() << "no object " << path << " in scene " << scene().name();
  return found;
}

}  // namespace bs::test
