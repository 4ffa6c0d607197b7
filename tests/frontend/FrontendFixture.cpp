/*
 * Builds the services that the menu scenes need, hands them to the engine and runs the scenes
 * frame by frame. Settings are loaded first because the game services take their leaderboard from
 * them. A test then calls enter() to load a scene and play() to move time on.
 */
#include "frontend/FrontendFixture.h"

#include "platform/services/LocalGameServices.h"
#include "platform/services/OfflineGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace bs::test {

FrontendFixture::FrontendFixture(bool offline)
    : storePage(engine.log(), [this](const char* address) {
        opened.emplace_back(address);
        return 0;
      }) {
  useRepositoryAssets();
  GameSettings::Read read = GameSettings::load(folder);
  // A fatal assertion cannot be used in a constructor, so a bad settings file marks the test as
  // failed and the set-up goes on.
  EXPECT_TRUE(read.ok()) << read.error;
  settings = read.settings;
  engine.services().settings = &settings;
  engine.clock().set(*Clock::parse(kNow));
  audio = AudioService::create(engine.log(), AudioService::Output::Silent, nullptr, 7);
  engine.services().audio = audio.get();
  if (offline) {
    gameServices = std::make_unique<OfflineGameServices>(engine.log(), settings.leaderboardId);
  } else {
    gameServices = std::make_unique<LocalGameServices>(engine.log(), engine.clock(), settings.leaderboardId, data.path());
  }
  engine.services().gameServices = gameServices.get();
  engine.services().storePage = &storePage;
}

FrontendFixture::~FrontendFixture() {
  // The scene's components let go of the services before the services go.
  engine.unloadScene();
  engine.services().gameServices = nullptr;
  engine.services().audio = nullptr;
}

void FrontendFixture::play(int count) {
  for (int i = 0; i < count; ++i) {
    engine.frame(kFrame);
    // Answers such as a finished sign-in arrive here, so a test that runs the engine alone would
    // not see them.
    gameServices->update();
    input.endFrame();
  }
}

void FrontendFixture::enter(const std::string& scene) {
  auto failure = engine.loadSceneNow(scene);
  // This leaves enter() only; the calling test carries on after a failed load.
  ASSERT_FALSE(failure) << *failure;
  play(1);
}

void FrontendFixture::press(const std::string& path) { EXPECT_TRUE(component<Button>(path).press()) << path; }

}  // namespace bs::test
