#include <gtest/gtest.h>

#include "app/Application.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Profile.h"
#include "support/StoreWriteLock.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

// The game headless on a data folder of its own, as `broadside --headless --scene demo` starts.
class ApplicationTest : public ::testing::Test {
 protected:
  std::unique_ptr<Application> start() {
    CommandLine options;
    options.headless = true;
    options.scene = "demo";
    options.seed = 7;
    options.dataDir = data.path().string();
    auto application = std::make_unique<Application>(options, BROADSIDE_BINARY);
    if (auto failure = application->start()) ADD_FAILURE() << *failure;
    application->engine().log().setEcho(false);
    return application;
  }
  TempFolder data;
};

// A save the store refused during play is written when the game closes, once it can be.
TEST_F(ApplicationTest, ASaveStillWaitingIsWrittenWhenTheGameCloses) {
  auto game = start();
  ASSERT_TRUE(game->preferences());
  {
    StoreWriteLock other(data.path());
    ASSERT_TRUE(other.held());
    Profile::record().plSumDayAll = 12;
    EXPECT_FALSE(Profile::SaveProfile());
  }
  EXPECT_TRUE(game->preferences()->hasUnsavedChanges());
  game.reset();

  game = start();
  Profile::LoadProfile();
  EXPECT_EQ(Profile::record().plSumDayAll, 12);
}

}  // namespace
}  // namespace bs::test
