#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "platform/audio/AudioService.h"
#include "platform/services/GameServices.h"
#include "platform/services/GameSettings.h"
#include "platform/services/StorePage.h"
#include "platform/ui/Label.h"

namespace bs::test {

// The menus as the game runs them headless: the repository's scenes, the settings file,
// a silent mixer, game services of either kind and a store page that only writes down what
// it was asked to open. The clock stands at a fixed time.
class FrontendFixture : public LevelFixture {
 protected:
  static constexpr const char* kNow = "2026-03-01T10:00:00Z";

  explicit FrontendFixture(bool offline = false);
  ~FrontendFixture() override;

  // Frames as the game's loop runs them: the engine, then the game services' results.
  void play(int count);
  // Loads a scene directly and runs its first frame.
  void enter(const std::string& scene);
  void press(const std::string& path);
  std::string text(const std::string& path) { return component<Label>(path).text; }
  float mixerVolume(const char* parameter) { return *audio->mixer().parameter(parameter); }

  GameSettings settings;
  std::unique_ptr<AudioService> audio;
  std::unique_ptr<GameServices> gameServices;
  std::vector<std::string> opened;  // addresses handed to the store page
  StorePage storePage;
};

}  // namespace bs::test
