#include <gtest/gtest.h>

#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "localization/GameTexts.h"
#include "localization/Languages.h"
#include "platform/ui/Label.h"
#include "player/MovePlayerController.h"
#include "profile/ProfileComponents.h"
#include "profile/SaveNotice.h"
#include "support/StoreWriteLock.h"

namespace bs::test {
namespace {

// Level 1 as the game runs it, with the save notice the game puts into every scene and
// the short wait for the store that play uses.
class SaveNoticeTest : public LevelFixture {
 protected:
  SaveNoticeTest() {
    useRepositoryAssets();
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

}  // namespace
}  // namespace bs::test
