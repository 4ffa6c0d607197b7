#include "app/Application.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "ads/HouseAdvertPanel.h"
#include "app/ComponentRegistration.h"
#include "app/LevelContract.h"
#include "app/Window.h"
#include "app/WindowKeyMap.h"
#include "app/WindowLoop.h"
#include "automation/ScriptRunner.h"
#include "autopilot/Autopilot.h"
#include "localization/LanguageChoice.h"
#include "platform/audio/AudioService.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/AdvertService.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/OfflineGameServices.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Profile.h"
#include "profile/ProfileComponents.h"

#ifndef BROADSIDE_SOURCE_ASSETS
#define BROADSIDE_SOURCE_ASSETS "assets"
#endif

namespace bs {

namespace {
// A signal handler may do little more than set a flag of this type; runHeadless() reads it between
// frames.
volatile std::sig_atomic_t interrupted = 0;
void onInterrupt(int) { interrupted = 1; }
}  // namespace

Application::Application(CommandLine options, std::filesystem::path binaryPath)
    : options_(std::move(options)), binaryPath_(std::move(binaryPath)) {}

// Also runs after a failed start(), when preferences_ may still be null.
Application::~Application() {
  // Removal calls may still save; then the profile must not keep the store.
  engine_.unloadScene();
  Profile::connect(nullptr, nullptr);
  // Closing writes what still waits and logs how that went: while the engine's log is there.
  engine_.services().preferences = nullptr;
  // Closed by hand because engine_, the last member, would otherwise be destroyed first, and with
  // it the log and clock the store was opened with.
  preferences_.reset();
}

std::optional<std::string> Application::start() {
  Log& log = engine_.log();
  // A player's run shows what went wrong; the developer's notes wait for --verbose.
  log.setEcho(options_.verbose ? Log::Echo::All : Log::Echo::Errors);
  // A window needs a display: said first, before the sound device or the store are touched.
  if (!options_.headless) {
    if (auto problem = Window::displayProblem()) return problem;
  }
  assets_ = AssetFolder(AssetFolder::locate(binaryPath_, BROADSIDE_SOURCE_ASSETS));
  engine_.setAssets(&assets_);
  GameSettings::Read settings = GameSettings::load(assets_);
  if (!settings.ok()) return settings.error;
  settings_ = std::move(settings.settings);
  engine_.services().settings = &settings_;

  std::uint64_t seed = options_.seed ? *options_.seed
                                     : static_cast<std::uint64_t>(engine_.clock().now().time_since_epoch().count());
  engine_.random().seed(seed);
  if (options_.clock) engine_.clock().set(*Clock::parse(*options_.clock));

  std::optional<std::filesystem::path> explicitFolder;
  if (options_.dataDir) explicitFolder = *options_.dataDir;
  DataFolder::Result folder = DataFolder::resolve(explicitFolder);
  if (!folder.ok()) return folder.error;
  PreferenceStoreOptions storeOptions;
  storeOptions.clock = &engine_.clock();
  PreferenceStore::OpenResult store = PreferenceStore::open(folder.folder, log, storeOptions);
  if (!store.ok()) return store.error;
  preferences_ = std::move(store.store);
  engine_.services().preferences = preferences_.get();
  Profile::connect(preferences_.get(), &log);
  engine_.services().systemLanguage = systemLanguage();

  if (options_.services == "offline") {
    gameServices_ = std::make_unique<OfflineGameServices>(log, settings_.leaderboardId);
  } else {
    gameServices_ = std::make_unique<LocalGameServices>(log, engine_.clock(), settings_.leaderboardId, folder.folder);
  }
  engine_.services().gameServices = gameServices_.get();
  adverts_ = AdvertService::forProvider(options_.ads, log);
  if (!adverts_) return "unknown advert provider \"" + options_.ads + "\" (house, fail or none)";
  engine_.services().adverts = adverts_.get();
  storePage_ = options_.headless ? StorePage::loggedOnly(log) : StorePage::throughSdl(log);
  engine_.services().storePage = &*storePage_;

  audio_ = AudioService::create(log, options_.headless ? AudioService::Output::Silent : AudioService::Output::Device,
                                &assets_, seed);
  engine_.services().audio = audio_.get();

  // Checked first as a level loads: a level lacking what every level needs says so before
  // its navigation mesh is baked.
  LevelContract::install(engine_);
  physics_ = std::make_unique<PhysicsWorld>();
  physics_->attach(engine_);
  navigation_ = std::make_unique<NavigationWorld>();
  navigation_->setCacheFolder(folder.folder / "navmesh-cache");
  // Land is wherever the "Grund" objects' colliders are.
  navigation_->setObstacleShapes([this](const SceneObject& object, std::vector<std::vector<Vector3>>& out) {
    ColliderFootprint::append(object, physics_.get(), out);
  });
  navigation_->attach(engine_);

  widgets_.setWindowSize(options_.headless ? 1920 : options_.windowWidth, options_.headless ? 1080 : options_.windowHeight);
  engine_.services().widgets = &widgets_;
  engine_.services().input = &input_;
  WindowKeyMap::describe(input_);

  registerAllComponents(engine_);
  if (options_.autopilot) setAutopilot(true);
  addSaveNoticeToScenes(engine_);
  addHouseAdvertToScenes(engine_);

  // A script loads its own scenes.
  if (!options_.script || options_.scene) {
    std::string scene = options_.scene.value_or(kStartScene);
    if (auto failure = engine_.loadSceneNow(scene)) return *failure;
  }
  // Start-up may wait for a busy store; play may not: a save that cannot get in at once
  // is kept and retried while the game goes on.
  preferences_->setWait(kPlayStoreWaitMilliseconds);
  return std::nullopt;
}

std::string Application::systemLanguage() const {
  return LanguageChoice::deviceLanguage(options_.language, DataFolder::processEnvironment);
}

float Application::frameTime() const { return options_.frameTime.value_or(Time::kDefaultFrameTime); }

void Application::setAutopilot(bool on) {
  if (!on) {
    if (autopilot_) autopilot_->release();
    autopilot_.reset();
    return;
  }
  if (!autopilot_) autopilot_ = std::make_unique<Autopilot>(engine_, widgets_, input_, navigation_.get());
}

void Application::frame(float seconds) {
  if (autopilot_) autopilot_->beforeFrame();
  engine_.frame(seconds);
  if (audio_) audio_->update(seconds);
  if (gameServices_) gameServices_->update();
  if (adverts_) adverts_->update(seconds);
  input_.endFrame();
}

int Application::run() {
  if (options_.headless) return runHeadless();
  return runWindow(*this);
}

int Application::runHeadless() {
  if (options_.script) {
    ScriptHost host{engine_, widgets_, input_, preferences_.get(), audio_.get(), [this] { frame(frameTime()); },
                    frameTime(), [](SceneObject& object, Vector3 position) {
                      // A ship with an agent is warped with it, so it does not sail back.
                      object.transform().setPosition(position);
                      if (auto* agent = object.getComponent<NavigationAgent>()) agent->warp(position);
                    }};
    host.autopilot = [this](bool on) { setAutopilot(on); };
    return ScriptRunner(host).runFile(*options_.script);
  }
  // Nothing would show that anything runs: say what it is and how it ends.
  std::fprintf(stderr,
               "broadside: running scene %s headless with no script, until it quits or Ctrl+C "
               "(give --script FILE to drive it)\n",
               engine_.scene().name().c_str());
  std::signal(SIGINT, onInterrupt);
  std::signal(SIGTERM, onInterrupt);
  while (!engine_.quitRequested() && !interrupted) frame(frameTime());
  return 0;
}

}  // namespace bs
