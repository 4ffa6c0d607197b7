#include <gtest/gtest.h>

#include <fstream>

#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "localization/GameTexts.h"
#include "localization/Languages.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Label.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"
#include "profile/ProfileComponents.h"
#include "profile/SaveNotice.h"
#include "support/StoreWriteLock.h"

namespace bs::test {
namespace {

// A level as the game runs it (the tiny level: the notice needs a level that saves, not
// level 1's sea), with the save notice the game puts into every scene and the short wait
// for the store that play uses.
class SaveNoticeTest : public LevelFixture {
 protected:
  SaveNoticeTest() {
    writeTinyLevel("2");
    addSaveNoticeToScenes(engine);
    PlResObj crew;
    crew.plControlSpeed = 10;
    crew.plControlRotate = 4.5f;
    crew.plControlReload = 20;
    crew.plSumDayAll = 9;
    store(crew);
    preferences->setWait(0);
  }
  void start(const std::string& language) {
    preferences->setText("Language", language);
    load("2");
    component<MovePlayerController>("/Player").healthcheckCurrent = 1e9f;  // nothing sinks it meanwhile
  }
  // The day's end: the level controller completes the day and saves.
  void endTheDay() {
    component<GameManager>("/Level").TimeOfDay = 0.9999f;
    run(1.2);
  }
  const std::string& noticeText() { return component<Label>("/SaveNotice/Panel/Text").text; }
};

TEST_F(SaveNoticeTest, DaysEndedWhileAnotherProgramHoldsTheStoreAreShownKeptAndSavedLater) {
  start("en_US");
  EXPECT_FALSE(shown("/SaveNotice/Panel"));
  {
    StoreWriteLock other(data.path());
    ASSERT_TRUE(other.held());
    endTheDay();
    EXPECT_TRUE(shown("/SaveNotice/Panel"));
    EXPECT_EQ(noticeText(), "Your progress could not be saved yet. The game keeps it and is trying again.");
    EXPECT_EQ(stored().plSumDayAll, 10);
    // The next day loads the profile first: it sees the day that is not on disk yet.
    endTheDay();
    EXPECT_EQ(stored().plSumDayAll, 11);
    EXPECT_TRUE(shown("/SaveNotice/Panel"));
  }
  run(PreferenceStore::kRetrySeconds + 0.1);
  EXPECT_FALSE(preferences->hasUnsavedChanges());
  EXPECT_FALSE(shown("/SaveNotice/Panel"));
  EXPECT_EQ(stored().plSumDayAll, 11);
}

TEST_F(SaveNoticeTest, TheNoticeSpeaksTheLanguageOfTheGame) {
  start("ru_RU");
  StoreWriteLock other(data.path());
  endTheDay();
  EXPECT_TRUE(shown("/SaveNotice/Panel"));
  EXPECT_EQ(noticeText(), GameTexts::current().get(SaveNotice::kText));
  EXPECT_NE(noticeText().find("не удалось сохранить"), std::string::npos) << noticeText();
}

// A save file found damaged is set aside at the start; the player is told for a while which
// progress was kept, once a run.
TEST_F(SaveNoticeTest, ADamagedSaveFileSetAsideIsToldOnce) {
  Profile::connect(nullptr, &engine.log());
  engine.services().preferences = nullptr;
  preferences.reset();
  {
    std::ofstream garbage(data.path() / PreferenceStore::kFileName, std::ios::binary | std::ios::trunc);
    garbage << std::string(5000, 'G');
  }
  preferences = PreferenceStore::open(data.path(), engine.log()).store;
  ASSERT_NE(preferences, nullptr);
  engine.services().preferences = preferences.get();
  Profile::connect(preferences.get(), &engine.log());
  ASSERT_EQ(preferences->recovered(), PreferenceStore::Recovered::NoProfile);
  start("en_US");
  frames(1);
  EXPECT_TRUE(shown("/SaveNotice/Panel"));
  EXPECT_EQ(noticeText(), GameTexts::current().get("storeRecovered.noProfile"));
  run(SaveNotice::kRecoverySeconds + 0.5);
  EXPECT_FALSE(shown("/SaveNotice/Panel"));
  load("2");
  frames(2);
  EXPECT_FALSE(shown("/SaveNotice/Panel")) << "told once";
}

}  // namespace
}  // namespace bs::test
