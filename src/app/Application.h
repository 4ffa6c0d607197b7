#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/services/GameSettings.h"
#include "platform/services/StorePage.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "platform/ui/Input.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {

class AdvertService;
class Autopilot;
class AudioService;
class GameServices;
class NavigationWorld;
class PhysicsWorld;
class PreferenceStore;

// The running game: the engine with every service wired in, every component type
// registered and the start scene loaded. Runs headless or in a window.
class Application {
 public:
  static constexpr const char* kStartScene = "0";  // the main menu (Scenes::kMainMenu)
  // How long the store waits during play for another program's lock before a save is kept
  // for later (or a read reported), in milliseconds, 0 to 16 (a frame at 60 frames a second).
  static constexpr int kPlayStoreWaitMilliseconds = 4;
  Application(CommandLine options, std::filesystem::path binaryPath);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Sets everything up. An error message (the caller exits with 2) when something from
  // outside is wrong: the data folder, the settings file, the start scene.
  std::optional<std::string> start();
  // Runs until the game quits or the script ends; gives the exit status.
  int run();

  // One frame: the engine's frame with `seconds` of real time, then sound, the game
  // services' results, the adverts' events and input.
  void frame(float seconds);
  // The headless frame time: --frame-time, else 1/60 s.
  float frameTime() const;

  Engine& engine() { return engine_; }
  WidgetSystem& widgets() { return widgets_; }
  Input& input() { return input_; }
  AudioService* audio() { return audio_.get(); }
  PreferenceStore* preferences() { return preferences_.get(); }
  PhysicsWorld* physics() { return physics_.get(); }
  NavigationWorld* navigation() { return navigation_.get(); }
  GameServices* gameServices() { return gameServices_.get(); }
  AdvertService* adverts() { return adverts_.get(); }
  const GameSettings& settings() const { return settings_; }
  const AssetFolder& assets() const { return assets_; }
  const CommandLine& options() const { return options_; }
  // The player bot, while it plays (--autopilot, a script's autopilot on); null otherwise.
  Autopilot* autopilot() { return autopilot_.get(); }
  void setAutopilot(bool on);

 private:
  int runHeadless();
  // --language, else the locale from the environment.
  std::string systemLanguage() const;

  CommandLine options_;
  std::filesystem::path binaryPath_;
  AssetFolder assets_;
  WidgetSystem widgets_;
  Input input_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<AudioService> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<NavigationWorld> navigation_;
  GameSettings settings_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<AdvertService> adverts_;
  std::optional<StorePage> storePage_;
  std::unique_ptr<Autopilot> autopilot_;
  // Last, so it goes first: the scene's removal calls may still use the services above.
  Engine engine_;
};

}  // namespace bs
